#include <algorithm>
#include <array>
#include <chrono>

#include "engine/scene/actions.h"
#include "support/stage.h"

namespace tessaly {
namespace {

using Removal = Stage;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// A tree of `count` nodes, a hundred to a branch, each with an action and a timer.
Node& grow(Node& parent, int count) {
  Node& root = parent.add<Node>({});
  Node* branch = &root;
  for (int i = 1; i < count; ++i) {
    if (i % 100 == 0) branch = &root.add<Node>({});
    Node& leaf = branch->add<Node>({});
    leaf.run(forever(delay(1s)));
    leaf.after(10s, [] {});
  }
  return root;
}

template <class Work>
Milliseconds timeOf(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::steady_clock::now() - start;
}

TEST_F(Removal, TakingOutALargeSubtreeCostsAboutAsMuchAsATickOfIt) {
  grow(scene(), 10'000);
  Node& doomed = grow(scene(), 10'000);
  std::array<Milliseconds, 5> ticks{};
  for (Milliseconds& tick : ticks) tick = timeOf([this] { game.tick(); });
  std::ranges::sort(ticks);
  const Milliseconds removal = timeOf([&] {
    doomed.remove();
    game.tick();
  });
  EXPECT_EQ(scene().children().size(), 1);
  // Where each removed node looks through all actions and timers, this is a thousand ticks and more.
  EXPECT_LT(removal.count(), 30 * ticks[2].count());
}

TEST_F(Removal, ANodeTakenOutKeepsNothingRunningAndStartsAfreshWhenPutBack) {
  std::string log;
  auto& kept = scene().add<Node>({});
  auto& other = scene().add<Node>({});
  kept.run(moveBy(1s, {60, 0}));
  kept.after(0.1s, [&] { log += 'k'; });
  other.after(0.1s, [&] { log += 'a'; });
  other.after(0.1s, [&] { log += 'b'; });
  std::unique_ptr<Node> out = kept.detach();
  game.tick(3);
  scene().adopt(std::move(out));
  kept.after(0.1s, [&] { log += 'K'; });
  game.wait(0.1s);
  EXPECT_EQ(log, "abK");
  EXPECT_EQ(kept.x(), 0);
}

class Counter final : public Node {
 public:
  using Node::Node;
  void count() { ++counted; }

  int counted = 0;
};

TEST_F(Removal, ANodeInThePlaceOfOneJustDestroyedHasNoneOfItsTimers) {
  scene().add<Counter>({}).everyTick(&Counter::count);
  scene().children().back()->detach();  // Destroyed at once, before its timer is swept.
  auto& newcomer = scene().add<Counter>({});
  newcomer.everyTick(&Counter::count);
  game.tick(2);
  EXPECT_EQ(newcomer.counted, 2);
}

}  // namespace
}  // namespace tessaly

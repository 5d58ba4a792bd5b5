/*
 * Runs actions and timers on nodes tick by tick and checks where they leave them. Action tests
 * read the node's position, colour, scale or visibility; timer tests read the letters that
 * Ticker's methods append to its log, which Timers::run takes after each stretch of ticks. At 60
 * ticks a second, expected moments can be counted exactly.
 */
#include "engine/scene/actions.h"
#include "support/stage.h"

namespace tessaly {
namespace {

using Actions = Stage;

TEST_F(Actions, StackedMovesLandExactlyEvenWhenMovedFromOutside) {
  auto& row = scene().add<Layer>({.at = Vec2{kHeight / 6, 284}});
  for (int step = 0; step < 500; ++step) {
    // Each move lasts 9 ticks and a new one starts after 1 to 4, so several overlap. The x steps
    // cancel in pairs and setY undoes each fall, so any rounding that built up over 500 rounds
    // would show in the exact comparison.
    row.run(moveBy(0.15s, {step % 2 == 0 ? 1000.1f : -1000.1f, -284}, step % 3 == 0 ? kSineOut : Ease{}));
    game.tick(1 + step % 4);
    row.setY(row.y() + 284);
  }
  game.wait(0.15s);
  EXPECT_EQ(row.x(), kHeight / 6);
  EXPECT_EQ(row.y(), 284);
}

TEST_F(Actions, StepsOfASequenceCarryTheirLeftOverTime) {
  auto& node = scene().add<Node>({});
  bool done = false;
  node.run(sequence(repeat(10, moveBy(0.04s, {10, 0})), call([&] { done = true; })));
  // Ten steps of 0.04s make 0.4s, or 24 ticks. A step is 2.4 ticks long; were each to start on a
  // whole tick, the ten would take 30.
  game.tick(23);
  EXPECT_FALSE(done);
  game.tick();
  EXPECT_TRUE(done);
  EXPECT_EQ(node.x(), 100);
}

TEST_F(Actions, ScalesFadesAndBlinksStartFromWhatTheyFind) {
  auto& node = scene().add<Node>({.scale = 2, .opacity = 100});
  node.run(together(scaleBy(1s, 1.5f), fadeTo(0.5s, 200), blink(1s, 2)));
  // A blink takes 30 ticks, hidden for the first half and shown for the second. At tick 15 the
  // fade is halfway from 100 to 200.
  game.tick(14);
  EXPECT_FALSE(node.isVisible());
  game.tick();
  EXPECT_EQ(node.opacity(), 150);
  game.tick();
  EXPECT_TRUE(node.isVisible());
  game.wait(1s);
  EXPECT_EQ(node.scale(), Scale(3));
  EXPECT_TRUE(node.isVisible());
}

TEST_F(Actions, TintsStartFromTheColourTheyFindAndLeaveTheOpacityAlone) {
  auto& node = scene().add<Node>({.color = Rgb{100, 100, 100}, .opacity = 50});
  node.run(tintTo(1s, {200, 0, 100}));
  game.wait(0.5s);
  EXPECT_EQ(node.color(), (Rgb{150, 50, 100}));
  game.wait(0.5s);
  node.run(tintBy(0.5s, 100, 20, -30));
  game.wait(0.5s);
  // 200 + 100 stops at 255 rather than wrapping round.
  EXPECT_EQ(node.color(), (Rgb{255, 20, 70}));
  EXPECT_EQ(node.opacity(), 50);
}

TEST_F(Actions, ANodeThatRemovesItselfStopsInMidSequence) {
  auto& node = scene().add<Node>({});
  node.run(forever(sequence(call([&] { node.remove(); }), call([] { FAIL() << "ran on after its removal"; }))));
  // The child is not removed by name: its timer must go with its parent's subtree.
  node.add<Node>({}).after(0s, [] { FAIL() << "a child's timer outlived it"; });
  game.tick(2);
  EXPECT_THAT(scene().children(), testing::IsEmpty());
}

TEST_F(Actions, AnEndlessActionOfNoDurationDoesNotHangTheTick) {
  int calls = 0;
  // Each round takes no time, so the action must give way within a tick instead of looping until
  // time is used up.
  scene().run(forever(call([&] { ++calls; })));
  game.tick(3);
  EXPECT_GE(calls, 3);
}

class Ticker final : public Node {
 public:
  using Node::Node;
  void a() { log += 'a'; }
  void b() { log += 'b'; }
  // Takes itself off the schedule along with b, so it runs once.
  void dropB() { unschedule(&Ticker::b, &Ticker::dropB); }
  void startA() { everyTick(&Ticker::a); }

  std::string log;
};

class Timers : public Stage {
 protected:
  std::string run(int ticks) {
    game.tick(ticks);
    // Emptying the log makes each check cover only the ticks just run.
    return std::exchange(node.log, {});
  }

  Ticker& node = scene().add<Ticker>({});
};

TEST_F(Timers, RunInTheOrderScheduledAndOnlyUnschedulingLosesThePlace) {
  node.everyTick(&Ticker::a);
  node.everyTick(&Ticker::b);
  // Scheduling a again neither doubles it nor moves it behind b.
  node.everyTick(&Ticker::a);
  EXPECT_EQ(run(1), "ab");
  node.unschedule(&Ticker::a);
  node.everyTick(&Ticker::a);
  EXPECT_EQ(run(1), "ba");
}

TEST_F(Timers, APendingOneShotKeepsTheTimeItHasWaitedAndFiresOnce) {
  node.after(1.2s, &Ticker::a);
  game.tick(40);
  // 1.2s is 72 ticks. Asking again after 40 does not restart the wait, so it fires at 72, not 112.
  node.after(1.2s, &Ticker::a);
  EXPECT_EQ(run(31), "");
  EXPECT_EQ(run(1), "a");
  EXPECT_EQ(run(200), "");
}

TEST_F(Timers, UnschedulingBitesWithinTheTickAndSchedulingWaitsForTheNext) {
  node.everyTick(&Ticker::dropB);
  node.after(0s, &Ticker::startA);
  // b comes after dropB in the same tick and is already gone when its turn comes; startA's a waits
  // for the next tick.
  node.everyTick(&Ticker::b);
  EXPECT_EQ(run(1), "");
  EXPECT_EQ(run(1), "a");
}

TEST_F(Timers, WaitWhileTheirSubtreeOrTheGameIsPaused) {
  node.every(0.1s, &Ticker::a);
  scene().setPaused(true);
  // Added after the pause, this node is not held by it, so its timer fires while the older node's
  // waits.
  scene().add<Node>({}).after(0s, [this] { node.b(); });
  EXPECT_EQ(run(20), "b");
  scene().setPaused(false);
  game.context().director.setPaused(true);
  EXPECT_EQ(run(20), "");
  game.context().director.setPaused(false);
  EXPECT_EQ(run(12), "aa");

  game.context().director.setPaused(true);
  game.open(ScreenId::Logo);
  EXPECT_FALSE(game.context().director.isPaused()) << "a pause is the scene's own";
}

}  // namespace
}  // namespace tessaly

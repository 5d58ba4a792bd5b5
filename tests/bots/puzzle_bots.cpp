#include "bots/puzzle_bots.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tessaly {
namespace {

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

/// The one of `views` whose colour none of the others has.
std::optional<Vec2> oddOneOut(const std::vector<NodeView>& views) {
  for (const NodeView& view : views) {
    if (std::ranges::count(views, view.color, &NodeView::color) == 1 && views.size() > 2) return view.box.center();
  }
  return std::nullopt;
}

/// Taps now and then, as a hand would.
class PacedBot : public Bot {
 public:
  PacedBot(Game& toPlay, int pace) : Bot(toPlay), pace_(pace) {}

 protected:
  bool isTimeToTap() { return ticks_++ % pace_ == 0; }

 private:
  int pace_;
  int ticks_ = 0;
};

class RotateBot final : public PacedBot {
 public:
  explicit RotateBot(Game& toPlay) : PacedBot(toPlay, 8) {}

  void play() override {
    if (!isTimeToTap()) return;
    if (const std::optional<Vec2> odd = oddBall()) game.tap(*odd);
  }
  void blunder() override {
    if (isTimeToTap()) game.tap({20, 20});
  }

 private:
  /// The rings are the groups of balls that share a parent; the outer one is the widest of those not fading away.
  std::optional<Vec2> oddBall() const {
    std::map<int, std::vector<NodeView>> rings;
    for (const NodeView& view : game.onScreen()) {
      if (view.picture == "ball63.png") rings[view.parent].push_back(view);
    }
    const std::vector<NodeView>* outer = nullptr;
    float widest = 0;
    for (const auto& [parent, balls] : rings) {
      if (balls.size() < 5 || std::ranges::any_of(balls, [](const NodeView& ball) { return ball.opacity < 255; }))
        continue;
      const float reach = distance(balls.front().box.center(), kCenter);
      if (reach > widest) {
        widest = reach;
        outer = &balls;
      }
    }
    return outer ? oddOneOut(*outer) : std::nullopt;
  }
};

class EagleBot final : public PacedBot {
 public:
  explicit EagleBot(Game& toPlay) : PacedBot(toPlay, 10) {}

  void play() override {
    if (!isTimeToTap()) return;
    std::vector<NodeView> cells;
    for (const NodeView& view : game.onScreen()) {
      if (view.showsPicture("fangkuai_yuan")) cells.push_back(view);
    }
    if (const std::optional<Vec2> odd = oddOneOut(cells)) game.tap(*odd);
  }
  void blunder() override {
    if (isTimeToTap()) game.tap({20, 60});
  }
};

class OrderBot final : public Bot {
 public:
  using Bot::Bot;

  void play() override {
    if (!watch()) return;
    if (ticks_++ % 6 == 0) game.tap(seen_[tapped_++]);
    if (tapped_ == seen_.size()) forget();
  }
  void blunder() override {
    if (!watch()) {
      // Come in after the showing, it taps at random until the game takes a tap.
      if (seen_.empty() && darkTicks_ > 0 && darkTicks_ % kGivingUpTicks == 0) {
        game.tap({kWidth / 8 + static_cast<float>(darkTicks_ / kGivingUpTicks % 4) * kWidth / 4, kHeight / 8});
      }
      return;
    }
    // Anywhere but the first tile.
    const Vec2 first = seen_.front();
    game.tap({first.x > kWidth / 2 ? first.x - kWidth / 2 : first.x + kWidth / 2, first.y});
    forget();
  }

 private:
  static constexpr int kDarkTicksAfterShowing = 12;
  static constexpr int kGivingUpTicks = 120;

  /// True once the tiles have been shown and have all gone dark.
  bool watch() {
    if (tapped_ > 0) return true;
    std::optional<Vec2> lit;
    for (const NodeView& view : game.onScreen()) {
      if (view.picture == "mode67.png" && view.size.width == 1 && view.color != kRed) lit = view.box.center();
    }
    if (lit && lit != lastLit_) seen_.push_back(*lit);
    lastLit_ = lit;
    darkTicks_ = lit ? 0 : darkTicks_ + 1;
    return !seen_.empty() && darkTicks_ >= kDarkTicksAfterShowing;
  }
  void forget() {
    seen_.clear();
    tapped_ = 0;
  }

  std::vector<Vec2> seen_;
  std::size_t tapped_ = 0;
  std::optional<Vec2> lastLit_;
  int darkTicks_ = 0;
  int ticks_ = 0;
};

class MemoryBot final : public Bot {
 public:
  using Bot::Bot;

  void play() override { answer(true); }
  void blunder() override { answer(false); }

 private:
  static constexpr int kThinkingTicks = 10;

  void answer(bool rightly) {
    const std::vector<NodeView> views = game.tree();
    std::optional<std::size_t> middle;
    for (std::size_t i = 0; i < views.size(); ++i) {
      const NodeView& view = views[i];
      if (view.showsPicture("box0") && view.visible && std::abs(view.box.center().x - kWidth / 2) < 0.5f) middle = i;
    }
    if (!middle) return;
    if (middle != seenAt_) {
      previous_ = std::exchange(seen_, views[*middle].picture.value_or(""));
      seenAt_ = middle;
      ticks_ = 0;
      answered_ = false;
    }
    if (answered_ || ++ticks_ < kThinkingTicks) return;
    answered_ = true;
    if (previous_.empty()) return game.tap(kCenter);  // The first touch sets the line going.
    const bool isSame = seen_ == previous_;
    if (const std::optional<NodeView> button = game.find(isSame == rightly ? "dui01.png" : "cuo01.png")) {
      game.tap(button->box.center());
    }
  }

  std::optional<std::size_t> seenAt_;
  std::string seen_;
  std::string previous_;
  int ticks_ = 0;
  bool answered_ = false;
};

class FruitCutBot final : public Bot {
 public:
  using Bot::Bot;

  void play() override {
    std::vector<Vec2> bombs;
    std::vector<NodeView> fruit;
    std::optional<NodeView> big;
    for (const NodeView& view : game.onScreen()) {
      if (view.picture == "fuirtBomb.png") bombs.push_back(view.box.center());
      if (view.picture == "box64.png" || view.picture == "hexagon64.png" || view.picture == "star64.png")
        fruit.push_back(view);
      if (view.picture == "fuirtSL.png") big = view;
    }
    if (big) return strokeAcross(big->box.center());
    for (const NodeView& view : fruit) {
      const Vec2 at = view.box.center();
      const bool nearBomb = std::ranges::any_of(bombs, [&](Vec2 bomb) { return distance(bomb, at) < 120; });
      if (nearBomb || at.y < 40 || at.y > kHeight - 120 || at.x < 10 || at.x > kWidth - 10) continue;
      // Now and then beside the middle, for a plain cut.
      return slideTo(at + Vec2{ticks_++ % 3 == 0 ? 40.0f : 0.0f, 0});
    }
  }

  /// Where lives are shown, cuts a bomb; elsewhere a bomb would only take points, so it waits for the clock.
  void blunder() override {
    if (!game.shows("dropped2.png")) return;
    if (const std::optional<NodeView> bomb = game.find("fuirtBomb.png"); bomb && bomb->box.center().y > 40) {
      slideTo(bomb->box.center());
    }
  }

 private:
  void slideTo(Vec2 at) {
    if (!isDown_) {
      game.down({at.x, at.y - 100});
      isDown_ = true;
    }
    game.move(at);
  }

  /// Catches it, then strokes from side to side, wide enough while the screen is zoomed in and near enough once it
  /// is not.
  void strokeAcross(Vec2 fruit) {
    if (!caught_) {
      if (fruit.y < 100) return;
      slideTo(fruit);
      caught_ = true;
      return;
    }
    if (ticks_++ % 6 != 0) return;
    side_ = -side_;
    game.move(fruit + Vec2{280 * side_, 0});
  }

  bool isDown_ = false;
  bool caught_ = false;
  float side_ = 1;
  int ticks_ = 0;
};

}  // namespace

std::unique_ptr<Bot> makeMemoryBot(Game& game) { return std::make_unique<MemoryBot>(game); }

std::unique_ptr<Bot> makeFruitCutBot(Game& game) { return std::make_unique<FruitCutBot>(game); }

std::unique_ptr<Bot> makeOrderBot(Game& game) { return std::make_unique<OrderBot>(game); }

std::unique_ptr<Bot> makeEagleBot(Game& game) { return std::make_unique<EagleBot>(game); }

std::unique_ptr<Bot> makeRotateBot(Game& game) { return std::make_unique<RotateBot>(game); }

}  // namespace tessaly

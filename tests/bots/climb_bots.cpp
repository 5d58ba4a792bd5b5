#include "bots/climb_bots.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "bots/tap_planner.h"

namespace tessaly {
namespace {

using Views = std::vector<NodeView>;

constexpr int kForever = 1'000'000;

const NodeView* findPicture(const Views& views, std::string_view stem) {
  const auto found = std::ranges::find_if(views, [&](const NodeView& view) { return view.showsPicture(stem); });
  return found == views.end() ? nullptr : &*found;
}

/// A swipe whose last step goes `way`.
void swipe(Game& game, Vec2 from, Vec2 way) {
  game.down(from);
  game.move(from + way);
  game.up(from + way);
}

class CrossyBot final : public Bot {
 public:
  using Bot::Bot;

  void play() override {
    const Views views = game.tree();
    const NodeView* hopper = findPicture(views, "sBall_");
    if (!hopper) return;
    const std::vector<Car> cars = carsOf(views);
    const Rect me = hopper->box;
    const bool settled = lastHopper_ && *lastHopper_ == me && ++stillTicks_ > 1;
    if (!lastHopper_ || *lastHopper_ != me) stillTicks_ = 0;
    lastHopper_ = me;
    if (!settled) return;

    constexpr float kRow = 80;
    const auto safeTicks = [&](Vec2 way) {
      const Rect spot{me.origin + way, me.size};
      int ticks = kForever;
      for (const Car& car : cars) ticks = std::min(ticks, car.ticksUntil(spot, 10));
      return ticks;
    };
    const int here = safeTicks({0, 0});
    if (safeTicks({0, kRow}) >= 45 && here >= 8) return act({0, 0});
    if (here >= 50) return;
    struct Escape {
      Vec2 swipe;
      int ticks;
    };
    std::vector<Escape> escapes;
    for (const float side : {-kRow, kRow}) {
      const float x = me.center().x + side;
      if (x > 110 && x < kWidth - 110)
        escapes.push_back(
            {{side > 0 ? 30.0f : -30.0f, 0}, std::min(safeTicks({side * 1.2f, 0}), safeTicks({side, 0}))});
    }
    if (backHops_ < 3) escapes.push_back({{0, -30}, safeTicks({0, -kRow})});
    escapes.push_back({{0, 0}, std::min(safeTicks({0, kRow}), 60)});
    const auto best = std::ranges::max_element(escapes, {}, &Escape::ticks);
    if (best->ticks > here + 2) act(best->swipe);
  }

  void blunder() override {
    if (ticks_++ % 8 == 0) game.tap({320, 300});
  }

 private:
  struct Car {
    Rect box;
    std::optional<float> speed;  ///< Units a tick; unknown for a car just seen or just come round.

    /// How long until it comes within `margin` of the spot; one that is round the edge may be anywhere soon.
    int ticksUntil(const Rect& spot, float margin) const {
      if (box.top() <= spot.bottom() || box.bottom() >= spot.top()) return kForever;
      const float gapRight = spot.left() - margin - box.right();
      const float gapLeft = box.left() - margin - spot.right();
      if (gapRight < 0 && gapLeft < 0) return 0;
      const auto within = [](float gap, float closing) {
        return closing <= 0 ? kForever : static_cast<int>(gap / closing);
      };
      if (!speed) return std::max(gapRight, gapLeft) < 0 ? 0 : within(std::max(gapRight, gapLeft), 9);
      return gapRight >= 0 ? within(gapRight, *speed) : within(gapLeft, -*speed);
    }
  };

  std::vector<Car> carsOf(const Views& views) {
    std::vector<Car> cars;
    for (const NodeView& view : views) {
      if (!view.showsPicture("roadCar_")) continue;
      Car car{view.box, std::nullopt};
      for (const Car& before : lastCars_) {
        const Vec2 way = car.box.center() - before.box.center();
        if (std::abs(way.y) < 12 && std::abs(way.x) < 10 && way.x != 0) car.speed = way.x;
      }
      cars.push_back(car);
    }
    lastCars_ = cars;
    return cars;
  }

  /// A tap for a forward hop, else a swipe.
  void act(Vec2 way) {
    const Vec2 at{320, 300};
    if (way == Vec2{}) {
      game.tap(at);
      backHops_ = forwardInARow_ >= 2 ? 0 : backHops_;
      ++forwardInARow_;
      return;
    }
    swipe(game, at, way);
    if (way.y < 0) {
      ++backHops_;
      forwardInARow_ = 0;
    }
  }

  std::vector<Car> lastCars_;
  std::optional<Rect> lastHopper_;
  int stillTicks_ = 0;
  int backHops_ = 0;
  int forwardInARow_ = 0;
  int ticks_ = 0;
};

class DoodleBot final : public Bot {
 public:
  using Bot::Bot;

  void play() override { steer(true); }
  void blunder() override { steer(false); }

 private:
  struct Step {
    Rect box;
    std::optional<Vec2> pickup;  ///< Where the ball should come down to take it.
  };

  void steer(bool toLand) {
    const Views views = game.tree();
    const NodeView* ball = findPicture(views, "sBall_");
    if (!ball) return;
    std::vector<Step> steps;
    for (const NodeView& view : views) {
      if (view.kind == "color" && view.size == Size{120, 30}) steps.push_back({view.box, std::nullopt});
    }
    if (steps.empty()) return;
    for (const NodeView& view : views) {
      const bool isPickup = view.parent >= 0 && !views.at(view.parent).showsPicture("sBall_") && view.visible &&
                            (view.showsPicture("doodle_") || view.showsPicture("wing_"));
      if (!isPickup) continue;
      for (Step& step : steps) {
        const float x = view.box.center().x;
        if (std::abs(step.box.top() - view.box.bottom()) < 60 && step.box.left() < x && x < step.box.right())
          step.pickup = view.box.center();
      }
    }

    // How far the ball rose since the last look, against the platforms.
    const float lowest = std::ranges::min(steps, {}, [](const Step& step) { return step.box.bottom(); }).box.bottom();
    const float rise = lastLowest_ ? (ball->box.bottom() - *lastBottom_) - (lowest - *lastLowest_) : 0;
    const bool wrapped = lastX_ && std::abs(ball->position.x - *lastX_) > kWidth / 2;
    const float sideways = lastX_ && !wrapped ? ball->position.x - *lastX_ : 0;
    // When the lowest platform goes, the old rise stands.
    if (std::abs(lowest - lastLowest_.value_or(lowest)) <= 40) rise_ = rise;
    lastLowest_ = lowest;
    lastBottom_ = ball->box.bottom();
    lastX_ = ball->position.x;

    float climb = 0;
    for (float r = rise_ * 0.93f; r > 3 && r < 29; r *= 0.93f) climb += r;
    if (rise_ >= 29) climb = 400;
    const float apex = ball->box.bottom() + std::max(climb, 0.0f);
    const Step* target = nullptr;
    for (const Step& step : steps) {
      if (step.box.top() <= apex - 5 && (!target || step.box.top() > target->box.top())) target = &step;
    }
    if (target && !target->pickup) {
      for (const Step& step : steps) {
        const bool isClear = std::abs(step.box.center().x - target->box.center().x) > 200;
        if (step.pickup && step.box.top() <= apex - 5 && step.box.top() > target->box.top() - 300 && isClear)
          target = &step;
      }
    }
    float goal = kWidth / 2;
    if (target) goal = target->pickup ? target->pickup->x : target->box.center().x;
    if (!toLand && target) goal = target->box.center().x + kWidth / 2;
    float way = goal - ball->position.x;
    if (way > kWidth / 2) way -= kWidth;
    if (way < -kWidth / 2) way += kWidth;
    const float speed = std::clamp(way, -28.0f, 28.0f);
    game.tilt({(speed - 0.4f * sideways) / 18, 0});
  }

  std::optional<float> lastLowest_;
  std::optional<float> lastBottom_;
  std::optional<float> lastX_;
  float rise_ = 0;
};

class DodgeBot final : public Bot {
 public:
  using Bot::Bot;

  void play() override { drag(true); }
  void blunder() override { drag(false); }

 private:
  struct Box {
    Rect box;
    Vec2 speed;

    /// Its middle after `ticks`, bouncing between the edges of the upper half.
    Vec2 after(int ticks) const {
      const auto fold = [](float at, float lowest, float highest) {
        const float span = highest - lowest;
        const float unfolded = std::fmod(std::abs(at - lowest), 2 * span);
        return lowest + (unfolded > span ? 2 * span - unfolded : unfolded);
      };
      const Vec2 then = box.center() + speed * static_cast<float>(ticks);
      const float halfWidth = box.size.width / 2;
      const float halfHeight = box.size.height / 2;
      return {fold(then.x, halfWidth, kWidth - halfWidth),
              fold(then.y, kHeight / 2 + halfHeight, kHeight - halfHeight)};
    }
  };

  void drag(bool toLive) {
    const Views views = game.tree();
    const NodeView* ball = findPicture(views, "sBall_");
    if (!ball || !ball->visible) return;
    if (!finger_) return press({320, 300});

    std::vector<Box> boxes;
    for (const NodeView& view : views) {
      if (view.picture != "pix1.png") continue;
      Box box{view.box, {}};
      for (const Box& before : lastBoxes_) {
        const Vec2 way = box.box.center() - before.box.center();
        if (before.box.size == box.box.size && way.length() < 8) box.speed = way;
      }
      boxes.push_back(box);
    }
    lastBoxes_ = boxes;

    const auto gapAt = [&](Vec2 spot) {
      float gap = 80;
      for (const Box& box : boxes) {
        for (int tick = 1; tick <= 12; ++tick) {
          const Vec2 middle = box.after(tick);
          const float across = std::abs(spot.x - middle.x) - box.box.size.width / 2 - 23;
          const float up = std::abs(spot.y - middle.y) - box.box.size.height / 2 - 23;
          gap = std::min(gap, std::max(across, up) + static_cast<float>(tick));
        }
      }
      return gap;
    };
    std::optional<Vec2> coin;
    for (const NodeView& view : views) {
      if (view.picture == "coin.png" && view.opacity > 200 && view.parent == ball->parent) coin = view.box.center();
    }

    Vec2 goal = ball->position;
    if (!toLive) {
      for (const Box& box : boxes) goal = box.box.center();
    } else {
      float best = gapAt(goal) + 5;
      if (coin && gapAt(*coin) > 20) {
        goal = *coin;
      } else {
        for (float x = 40; x <= 600; x += 20) {
          for (float y = kHeight / 2 + 36; y <= kHeight - 36; y += 20) {
            const float gap = std::min(gapAt({x, y}), 60.0f) - (coin ? ((Vec2{x, y} - *coin).length() / 100) : 0);
            if (gap > best) {
              best = gap;
              goal = {x, y};
            }
          }
        }
      }
    }
    const Vec2 way = (goal - ball->position) * (1 / 1.5f);
    const Vec2 to = *finger_ + way;
    if (to.x < 5 || to.x > kWidth - 5 || to.y < 5 || to.y > kHeight - 5) {
      game.up(*finger_);
      press({320, 300});
    }
    game.move(*finger_ + way);
    *finger_ += way;
  }

  void press(Vec2 at) {
    game.down(at);
    finger_ = at;
  }

  std::optional<Vec2> finger_;
  std::vector<Box> lastBoxes_;
};

/// Sees the bars and arms of DashUp above the window too, and foresees them: a pair slides at a steady speed and rests
/// at each end for as long as it did before; an arm turns at a steady speed.
class DashUpBot final : public Bot {
 public:
  using Bot::Bot;

  void play() override { jump(true); }
  void blunder() override { jump(false); }

 private:
  static constexpr float kMiddle = kHeight / 2;
  static constexpr float kReach = 44;  ///< Half the ball, at the most that it swells.
  static constexpr float kSlide = (kWidth / 4 + 40) / 48;
  static constexpr float kOpen = -40;
  static constexpr float kClosed = kWidth / 4;
  static constexpr int kHorizon = 90;

  /// A pair of bars, by its left one.
  struct Pair {
    float y = 0;
    float x = 0;
    float half = 0;
    int way = 0;  ///< Closing is 1; resting 0.
    bool isKnown = false;
    int restTicks = 0;
    bool sawRestBegin = false;
    std::optional<int> rest;
    std::array<float, kHorizon + 1> ahead{};
  };
  struct Arm {
    Vec2 rotor;
    float angle = 0;
    std::optional<float> spin;  ///< Degrees a tick.
    bool isFading = false;
  };
  struct Flight {
    float y;
    float vy;
    float drop = 0;  ///< How far the shaft has come down.
  };

  struct Shaft {
    using State = Flight;

    bool advance(Flight& flight, bool tap, int tick) const {
      if (tap) flight.vy = 1000;
      flight.vy -= 30;
      flight.y += flight.vy / 60;
      if (flight.y >= kMiddle) {
        flight.drop += flight.vy / 60;
        flight.y = kMiddle;
      }
      if (flight.y < 40 + margin) return false;
      for (const Pair* pair : pairs) {
        const float y = pair->y - flight.drop;
        if (std::abs(y - flight.y) > kReach + pair->half + margin) continue;
        if (!pair->isKnown || pair->ahead.at(tick) + kWidth / 4 >= kWidth / 2 - kReach - margin - kSlide) return false;
      }
      for (const Arm* arm : arms) {
        const float y = arm->rotor.y - flight.drop;
        if (arm->isFading || y < kHeight / 3) continue;
        const auto hits = [&](float spin) {
          const float angle = (arm->angle + spin * static_cast<float>(tick)) * std::numbers::pi_v<float> / 180;
          const Vec2 tip{arm->rotor.x + 135 * std::cos(angle), y - 135 * std::sin(angle)};
          return (tip - Vec2{kWidth / 2, flight.y}).length() < 50 + margin;
        };
        if (arm->spin ? hits(*arm->spin) : hits(50.0f / 60) || hits(-50.0f / 60)) return false;
      }
      return true;
    }

    bool favoursTap(const Flight& flight, int /*tick*/) const { return flight.y < aim; }

    static std::int64_t key(const Flight& flight) {
      return (std::lround(flight.y / 4) * 256 + std::lround(flight.vy / 30)) * 4096 + std::lround(flight.drop / 4);
    }

    std::vector<const Pair*> pairs;
    std::vector<const Arm*> arms;
    float aim = kMiddle - 120;
    float margin = 0;
  };

  void jump(bool toLive) {
    const Views views = game.tree();
    const NodeView* ball = findPicture(views, "sBall_");
    if (!ball || isOver_ || showsPanel(game)) return;
    const float y = ball->position.y;
    if (y > kMiddle + 1) isOver_ = true;  // Only a dead ball is ever seen above the middle.
    if (isOver_) return;
    if (!started_) {
      const bool isBannerUp = std::ranges::any_of(game.onScreen(), [](const NodeView& view) {
        return view.color == Rgb{57, 96, 170};
      });
      if (++ticks_ < 3 || isBannerUp) return;
      started_ = true;
      return tap(y, true);
    }
    look(views);
    if (!tapped_ && lastY_ && y < kMiddle && *lastY_ < kMiddle) vy_ = (y - *lastY_) * 60;
    if (!toLive) return tap(y, vy_ < 0 && y < blunderHeight(views, y));
    Shaft shaft;
    for (const Pair& pair : pairs_) shaft.pairs.push_back(&pair);
    for (const Arm& arm : arms_) shaft.arms.push_back(&arm);
    tap(y, planner_.decide(shaft, {y, vy_}));
  }

  /// Where to tap so as to meet the next obstacle: brought down to a little below the middle, then crossed at every
  /// jump.
  static float blunderHeight(const Views& views, float y) {
    float next = 10 * kHeight;
    for (const NodeView& view : views) {
      const bool isObstacle = (view.picture == "pix1.png" && view.z == 1) || view.picture == "pix2.png";
      if (isObstacle && view.position.y > y - 40) next = std::min(next, view.position.y);
    }
    const float push = std::clamp(next - 460, 0.0f, 250.0f);
    return push > 0 ? kMiddle - 278 + push : next - 150;
  }

  void tap(float y, bool now) {
    if (now) game.tap({kWidth / 2, 700});
    vy_ = (now ? 1000.0f : vy_) - 30;
    tapped_ = now;
    lastY_ = y;
  }

  void look(const Views& views) {
    std::vector<Pair> pairs;
    for (const NodeView& view : views) {
      if (view.picture != "pix1.png" || view.z != 1 || view.position.x > kWidth / 2) continue;
      Pair pair{.y = view.position.y, .x = view.position.x, .half = view.size.height * view.scale.y / 2};
      const auto before = std::ranges::find_if(pairs_, [&](const Pair& old) { return std::abs(old.y - pair.y) < 60; });
      if (before == pairs_.end()) {
        // A new pair rests at one end before it first slides.
        pair.isKnown = pair.sawRestBegin = seenAny_ && (pair.x == kOpen || pair.x == kClosed);
      } else {
        pair.isKnown = true;
        pair.rest = before->rest;
        pair.sawRestBegin = before->sawRestBegin;
        const float dx = pair.x - before->x;
        if (dx != 0) {
          if (before->way == 0 && before->sawRestBegin && before->isKnown) pair.rest = before->restTicks;
          pair.way = dx > 0 ? 1 : -1;
        } else {
          pair.way = 0;
          pair.sawRestBegin = before->way != 0 || before->sawRestBegin;
          pair.restTicks = before->way != 0 ? 1 : before->restTicks + 1;
        }
      }
      foresee(pair);
      pairs.push_back(pair);
    }
    pairs_ = pairs;
    seenAny_ = true;

    std::vector<Arm> arms;
    for (const NodeView& view : views) {
      if (view.picture != "pix2.png") continue;
      Arm arm{view.position, view.rotation, std::nullopt, view.opacity < 255};
      for (const Arm& old : arms_) {
        const float turn = arm.angle - old.angle;
        if ((arm.rotor - old.rotor).length() < 60 && std::abs(turn) < 3) arm.spin = turn;
      }
      arms.push_back(arm);
    }
    arms_ = arms;
  }

  /// Where its left bar will be, tick by tick. What is not yet known is taken at its worst.
  static void foresee(Pair& pair) {
    float x = pair.x;
    int way = pair.way;
    const auto restAt = [&](float end) { return pair.rest.value_or(end == kClosed ? 30 : 0); };
    int restLeft = way == 0 ? std::max(restAt(x) - pair.restTicks, 0) : 0;
    int next = x >= kClosed ? -1 : 1;
    pair.ahead.at(0) = x;
    for (std::size_t tick = 1; tick < pair.ahead.size(); ++tick) {
      if (way == 0 && restLeft > 0) {
        --restLeft;
      } else {
        if (way == 0) way = next;
        x += static_cast<float>(way) * kSlide;
        if (x >= kClosed || x <= kOpen) {
          x = std::clamp(x, kOpen, kClosed);
          next = -way;
          way = 0;
          restLeft = restAt(x);
        }
      }
      pair.ahead.at(tick) = x;
    }
  }

  TapPlanner<Shaft> planner_{kHorizon};
  std::vector<Pair> pairs_;
  std::vector<Arm> arms_;
  std::optional<float> lastY_;
  float vy_ = 0;
  bool tapped_ = false;
  bool started_ = false;
  bool seenAny_ = false;
  bool isOver_ = false;
  int ticks_ = 0;
};

}  // namespace

std::unique_ptr<Bot> makeDashUpBot(Game& game) { return std::make_unique<DashUpBot>(game); }

std::unique_ptr<Bot> makeDodgeBot(Game& game) { return std::make_unique<DodgeBot>(game); }

std::unique_ptr<Bot> makeDoodleBot(Game& game) { return std::make_unique<DoodleBot>(game); }

std::unique_ptr<Bot> makeCrossyBot(Game& game) { return std::make_unique<CrossyBot>(game); }

}  // namespace tessaly

/*
 * Plays three games by reading the node tree, comparing it with what the last look remembered, and
 * sending touches or tilt. Speeds are the distance moved between two looks, and the forecasts take
 * them as units a tick, so play has to run once each tick. Each bot keeps its own memory of the
 * last look and updates it before it decides. The factories at the end give callers a plain Bot
 * and keep the classes private.
 */
#include "bots/climb_bots.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace tessaly {
namespace {

using Views = std::vector<NodeView>;

constexpr int kForever = 1'000'000;

// The result points into views, so it is good only while that vector lives unchanged; null means
// no match.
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
    // Read before the checks that may return, so that the cars' last places stay fresh while the
    // hopper is still moving.
    const std::vector<Car> cars = carsOf(views);
    const Rect me = hopper->box;
    // The hopper counts as settled at the third look in a row with the same box. The comparison
    // has to come before lastHopper_ is overwritten.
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
    // The row ahead must stay clear for 45 ticks, and the present place for 8 so that nothing hits
    // the hopper as it leaves. A zero way means a tap.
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
    // The cap of 60 keeps a forward hop from beating a side or back place that stays clear for
    // longer. Of equal ones the first in the list wins, so sideways comes before back.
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
      // A gap is positive when the car is clear of the spot on that side. A car whose right edge
      // is at 100 has 190 to go to a spot that begins at 300 with a margin of 10: 38 ticks at
      // speed 5, kForever at -5.
      const float gapRight = spot.left() - margin - box.right();
      const float gapLeft = box.left() - margin - spot.right();
      if (gapRight < 0 && gapLeft < 0) return 0;
      const auto within = [](float gap, float closing) {
        return closing <= 0 ? kForever : static_cast<int>(gap / closing);
      };
      // The larger gap is on the side where the car is. It is taken to close at 9 a tick, so 190
      // gives 21 ticks.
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
        // A car that came round the edge has jumped too far to match and stays without a speed, as
        // does one that has not moved.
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
      // The count is read before it goes up, so the third forward tap in a row is the first to
      // allow back hops again. Side hops leave both counts alone.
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
    // Subtracting the platforms' own motion leaves out the scrolling: a ball 5 higher on screen
    // over platforms 10 lower has risen 15.
    const float rise = lastLowest_ ? (ball->box.bottom() - *lastBottom_) - (lowest - *lastLowest_) : 0;
    const bool wrapped = lastX_ && std::abs(ball->position.x - *lastX_) > kWidth / 2;
    const float sideways = lastX_ && !wrapped ? ball->position.x - *lastX_ : 0;
    // When the lowest platform goes, the old rise stands.
    if (std::abs(lowest - lastLowest_.value_or(lowest)) <= 40) rise_ = rise;
    lastLowest_ = lowest;
    lastBottom_ = ball->box.bottom();
    lastX_ = ball->position.x;

    float climb = 0;
    // The rise shrinks by 7% a tick until it is 3 or less. A rise of 20 gives about 225 more
    // units; a falling ball gives 0 and can reach only what lies below it.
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
    // Half a screen from the platform is as far from it as the ball can be on a screen that wraps
    // round.
    if (!toLand && target) goal = target->box.center().x + kWidth / 2;
    float way = goal - ball->position.x;
    // Takes the shorter way round the wrapping edge: a goal 3/4 of the width to the right becomes
    // 1/4 to the left.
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
        // Reflects at both edges. Between 10 and 110, a middle at 130 unfolds to 120 and folds
        // back to 90, as far inside the edge as it was beyond.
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
          // The larger of the two gaps decides, since boxes must overlap both ways to touch.
          // Adding the tick makes a meeting further off count as less pressing.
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
      // The extra 5 stops the ball from trembling between places about as good. With grid gaps
      // capped at 60, a ball that has 55 or more stays where it is, unless the coin can be taken.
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
    // The finger moves two thirds of the way, for a ball that goes 1.5 times as far.
    const Vec2 way = (goal - ball->position) * (1 / 1.5f);
    const Vec2 to = *finger_ + way;
    if (to.x < 5 || to.x > kWidth - 5 || to.y < 5 || to.y > kHeight - 5) {
      game.up(*finger_);
      press({320, 300});
    }
    // finger_ is read anew, because lifting and pressing may just have put it back at its starting
    // point.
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

}  // namespace

std::unique_ptr<Bot> makeDodgeBot(Game& game) { return std::make_unique<DodgeBot>(game); }

std::unique_ptr<Bot> makeDoodleBot(Game& game) { return std::make_unique<DoodleBot>(game); }

std::unique_ptr<Bot> makeCrossyBot(Game& game) { return std::make_unique<CrossyBot>(game); }

}  // namespace tessaly

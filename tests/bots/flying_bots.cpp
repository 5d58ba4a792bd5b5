/*
 * Plays the tap-to-fly games by building a small model of the screen at each tick and asking a
 * planner whether to tap. FlyingBot handles the start and then passes the views to steer, which
 * fills a world with obstacles, gets the decision, taps, and advances its own copy of the ball by
 * one tick. That copy holds what the screen does not show, such as the flapper's state or the
 * pull, so it must go through the same taps as the game. In each world, advance tells whether the
 * ball survives a tick, favoursTap gives the preferred move, and key sums up a state as a number.
 */
#include "bots/flying_bots.h"

#include <cmath>
#include <utility>

#include "bots/tap_planner.h"
#include "play/boards/flapper.h"

namespace tessaly {
namespace {

using Views = std::vector<NodeView>;

// Units a tick, for pillars going left and for bars and hammers going down.
constexpr float kScroll = 4.6f;

// The pointer leads into `views` and is good only as long as they are; it is null when no ball is
// in view.
const NodeView* findBall(const Views& views) {
  const auto ball = std::ranges::find_if(
      views, [](const NodeView& view) { return view.showsPicture("ball0") || view.showsPicture("sBall_"); });
  return ball == views.end() ? nullptr : &*ball;
}

Rect around(Vec2 middle, float reach) { return {middle - Vec2{reach, reach}, {2 * reach, 2 * reach}}; }

Rect moved(const Rect& box, Vec2 speed, int ticks) {
  return {box.origin + speed * static_cast<float>(ticks), box.size};
}

/// Starts the run once no banner is in the way, and to lose simply lets go.
class FlyingBot : public Bot {
 public:
  using Bot::Bot;

  /// For a game turned upside down: it sees the screen turned back.
  void turnOver() { isTurned_ = true; }

  void play() final {
    Views views = game.onScreen();
    if (isTurned_) {
      // Half a turn swaps both axes, so the right and top edges, measured from the far sides,
      // become the new left and bottom.
      for (NodeView& view : views) view.box.origin = {kWidth - view.box.right(), kHeight - view.box.top()};
    }
    // The tick that makes the starting tap does not steer; steering begins with the next one.
    if (started_) return steer(views);
    // The word of thanks may still wait above the window.
    started_ = std::ranges::none_of(game.tree(),
                                    [](const NodeView& view) {
                                      return view.color == Rgb{57, 96, 170} && view.size == Size{kWidth, 200};
                                    }) &&
               ++ticks_ > 1;
    if (!started_) return;
    game.tap(kWhere);
    onStart(views);
  }

  void blunder() final {
    // Taps on the first call and then once in 300, which starts the run but does not keep the ball
    // up.
    if (ticks_++ % 300 == 0) game.tap(kWhere);
  }

 protected:
  static constexpr Vec2 kWhere{20, 1000};

  virtual void onStart(const Views& /*views*/) {}
  virtual void steer(const Views& views) = 0;

 private:
  bool started_ = false;
  bool isTurned_ = false;
  int ticks_ = 0;
};

struct Flight {
  Vec2 at;
  Flapper flapper{Flapper::kFlight};
  int ticksSinceTap = 0;

  void advance(bool tap) {
    if (tap) flapper.flap();
    // The flap comes before the step, so a tap already tells in the tick it is made.
    ticksSinceTap = tap ? 0 : ticksSinceTap + 1;
    at.y = std::min(at.y + flapper.step(), kHeight);
  }
  // Puts heights into cells of 8 and tap ages into pairs of ticks, so nearly equal flights share a
  // key. Height 520, 10 ticks after a tap, gives 65 * 64 + 5 = 4165. The cap of 63 keeps the age
  // from spilling into the height.
  std::int64_t key() const { return std::lround(at.y / 8) * 64 + std::min(ticksSinceTap / 2, 63); }
};

/// Flies by a plan, in a `World` that it makes from the screen at every tick.
template <class World>
class FlapBot : public FlyingBot {
 public:
  FlapBot(Game& toPlay, const Flapper::Rules& rules, int horizon) : FlyingBot(toPlay), planner_(horizon) {
    flight_.flapper = Flapper(rules);
  }

 protected:
  virtual World look(const Views& views, Vec2 ball) = 0;

 private:
  void onStart(const Views& views) override {
    if (const NodeView* ball = findBall(views)) flight_.at = ball->position;
    // The starting tap is a flap as well, so the model has to make it too.
    flight_.advance(true);
  }

  void steer(const Views& views) override {
    // The position is read anew each tick, while the flapper's state carries over from the model.
    // With no ball in view, the predicted position stands in.
    if (const NodeView* ball = findBall(views)) flight_.at = ball->position;
    World world = look(views, flight_.at);
    const bool tap = planner_.decide(world, flight_);
    if (tap) game.tap(kWhere);
    // Repeats the chosen move on the kept flight; without it the flapper would fall out of step
    // with the game.
    world.advance(flight_, tap, 1);
  }

  TapPlanner<World> planner_;
  Flight flight_;
};

struct FlapWorld {
  using State = Flight;
  static std::int64_t key(const Flight& flight) { return flight.key(); }

  // Extra room round the ball in the hit tests, on top of its own reach.
  float margin = 0;
};

struct PillarWorld : FlapWorld {
  struct Gap {
    Rect box;
    Vec2 speed;
    float turnsAtX = -kWidth;  ///< Where a gap that rises or sinks is known to turn round.

    Rect after(int ticks) const {
      Rect then = moved(box, speed, ticks);
      // Past the turn the vertical motion is mirrored. With speed {-4.6, 2} and 5 ticks, 3 of them
      // past the turn, the plain move rises 10; taking off 2 * 2 * 3 = 12 leaves -2, which is 2
      // ticks up and 3 down.
      if (box.left() > turnsAtX && then.left() < turnsAtX)
        then.origin.y -= 2 * speed.y * (then.left() - turnsAtX) / speed.x;
      return then;
    }
  };

  bool advance(Flight& flight, bool tap, int tick) const {
    // The game looks for a hit first, and moves the ball after.
    const Rect ball = around(flight.at, 28 + margin);
    flight.advance(tap);
    // A gap that is not level with the ball sets no limit; one that is must hold the ball wholly
    // between its edges.
    return flight.at.y > 100 && std::ranges::all_of(gaps, [&](const Gap& gap) {
             const Rect box = gap.after(tick);
             return box.left() > ball.right() || box.right() < ball.left() ||
                    (box.bottom() < ball.bottom() && ball.top() < box.top());
           });
  }

  /// Stays just above the lower edge of the next gap, as that will be when the ball gets there.
  bool favoursTap(const Flight& flight, int tick) const {
    for (const Gap& gap : gaps) {
      if (gap.after(tick).right() < flight.at.x - 28) continue;
      // Both terms are negative while the gap is still ahead, so the result is ticks to come: 230
      // units at 4.6 a tick make about 50. Once the gap is reached, the larger `tick` is used
      // instead.
      const int arrival = static_cast<int>((flight.at.x + 28 - gap.box.left()) / gap.speed.x);
      return flight.at.y < gap.after(std::max(tick, arrival)).bottom() + 65;
    }
    // With no gap left to aim for, hovers around 520.
    return flight.at.y < 520;
  }

  std::vector<Gap> gaps;
};

class PillarBot final : public FlapBot<PillarWorld> {
 public:
  explicit PillarBot(Game& toPlay) : FlapBot(toPlay, Flapper::kFlight, 100) {}

 private:
  PillarWorld look(const Views& views, Vec2 /*ball*/) override {
    PillarWorld world;
    std::optional<Rect> upper;
    for (const NodeView& view : views) {
      // A circle is treated as a gap too, 40 wide and 230 high about its middle, which steers the
      // ball through it.
      if (view.picture == "circle1.png")
        world.gaps.push_back({{view.position - Vec2{20, 115}, {40, 230}}, {-kScroll, 0}});
      if (view.size != Size{108, 680}) continue;
      // Pillars come in pairs, the upper one first. It waits in `upper` until its partner turns
      // up, and the exchange then empties it for the next pair.
      if (!upper) {
        upper = view.box;
        continue;
      }
      const Rect box{{view.box.left(), view.box.top()}, {108, std::exchange(upper, {})->bottom() - view.box.top()}};
      // Right at the turn, the last tick says nothing of the next.
      constexpr float kTurn = 344;
      const Vec2 speed = speedOf(box);
      world.gaps.push_back({box, {speed.x, std::abs(box.left() - kTurn) < 10 ? 0 : speed.y}, kTurn});
    }
    // Kept only after the loop, since speedOf compares the new gaps with those of the tick before.
    before_ = world.gaps;
    return world;
  }

  Vec2 speedOf(const Rect& box) const {
    for (const PillarWorld::Gap& gap : before_) {
      // The same gap is the one that has moved left by less than 20. One seen for the first time
      // gets the plain scroll speed.
      if (const Vec2 way = box.origin - gap.box.origin; way.x < 0 && way.x > -20) return way;
    }
    return {-kScroll, 0};
  }

  std::vector<PillarWorld::Gap> before_;
};

struct GroundWorld : FlapWorld {
  bool advance(Flight& flight, bool tap, int tick) const {
    constexpr float kRadius = 32;
    flight.advance(tap);
    for (const auto& [start, isFloor] : walls) {
      const Rect wall = moved(start, {-7, 0}, tick);
      // Floors are tested without the margin, as the ball is meant to touch them; a wider reach
      // would land it too early.
      if (!wall.intersects(around(flight.at, isFloor ? kRadius : kRadius + margin))) continue;
      // Meeting a floor with the middle below its top means running into its side, which ends the
      // flight like any other wall.
      if (!isFloor || flight.at.y < wall.top()) return false;
      flight.at.y = wall.top() + kRadius;
      flight.flapper.fallAt(6);
      // A fixed age, so landed flights do not differ by when they last tapped.
      flight.ticksSinceTap = 99;
    }
    return flight.at.y > 85;
  }

  /// Between two platforms, climbs above the next, from low enough to stay under its roof.
  bool favoursTap(const Flight& flight, int tick) const {
    for (const auto& [start, isFloor] : walls) {
      const Rect wall = moved(start, {-7, 0}, tick);
      // The first floor not yet behind the ball decides. While the ball is over it, no tap is
      // favoured; before it, taps are favoured below 30 under its top.
      if (isFloor && wall.right() > flight.at.x - 32)
        return wall.left() > flight.at.x + 32 && flight.at.y < wall.top() - 30;
    }
    return flight.at.y < 400;
  }

  std::vector<std::pair<Rect, bool>> walls;
};

class GroundBot final : public FlapBot<GroundWorld> {
 public:
  explicit GroundBot(Game& toPlay) : FlapBot(toPlay, Flapper::kLeap, 70) {}

 private:
  GroundWorld look(const Views& views, Vec2 /*ball*/) override {
    GroundWorld world;
    for (const NodeView& view : views) {
      // A box that lies wholly under the screen's bottom edge when seen counts as floor, the
      // others as walls to keep off.
      if (view.size.height == 1000 || view.size.width == 1.5f * kWidth)
        world.walls.emplace_back(view.box, view.box.bottom() <= 0);
    }
    return world;
  }
};

// Keeps the order of the views, because the searches for the next row rely on a row's right bar
// coming first.
std::vector<Rect> barsOf(const Views& views) {
  std::vector<Rect> bars;
  for (const NodeView& view : views) {
    if (view.kind == "color" && view.size.width == 600) bars.push_back(view.box);
  }
  return bars;
}

bool hitsABar(const std::vector<Rect>& bars, const Rect& ball, int tick) {
  return std::ranges::any_of(bars, [&](const Rect& bar) { return moved(bar, {0, -kScroll}, tick).intersects(ball); });
}

struct UpWorld : FlapWorld {
  static constexpr float kRadius = 34;

  static bool favoursTap(const Flight& flight, int /*tick*/) { return flight.at.y < 300; }

  /// Towards the gap of the lowest row that is still to be passed. Each row's right bar comes first.
  float sidewaysSpeed(Vec2 ball, int tick) const {
    for (const Rect& bar : bars) {
      const bool isAhead = moved(bar, {0, -kScroll}, tick).top() >= ball.y - kRadius - 16;
      // A left edge inside the screen marks the right bar, and the ball makes for 75 left of it.
      // With the edge at 400 and the ball at 310, the 15 still to go are cut to 10.
      if (isAhead && bar.left() > 0) return std::clamp(bar.left() - 75 - ball.x, -10.0f, 10.0f);
    }
    return 0;
  }

  bool advance(Flight& flight, bool tap, int tick) const {
    // The sideways move comes before the hit box is taken and the flight after it, so the box has
    // the new x but the old height.
    flight.at.x += sidewaysSpeed(flight.at, tick);
    const Rect ball = around(flight.at, kRadius + margin);
    flight.advance(tap);
    return flight.at.y > 100 && flight.at.y < 800 && !hitsABar(bars, ball, tick);
  }

  std::vector<Rect> bars;
};

class UpBot final : public FlapBot<UpWorld> {
 public:
  explicit UpBot(Game& toPlay) : FlapBot(toPlay, Flapper::kFlight, 110) {}

 private:
  UpWorld look(const Views& views, Vec2 ball) override {
    UpWorld world{.bars = barsOf(views)};
    const float speed = world.sidewaysSpeed(ball, 1);
    // Solves speed = 0.4 * last speed + 18 * tilt for the tilt. Going from rest to 9 takes 0.5,
    // and holding 9 takes (9 - 3.6) / 18 = 0.3.
    game.tilt({(speed - 0.4f * std::exchange(speed_, speed)) / 18, 0});
    return world;
  }

  float speed_ = 0;
};

struct SwingWorld {
  struct State {
    Vec2 at;
    float speed;
    float pull;
  };
  struct Hammer {
    Vec2 pivot;
    float degrees;
    float turning;  ///< Degrees a tick.

    Vec2 headAfter(int ticks) const {
      // It swings between -20 and 20 degrees.
      const float unfolded = degrees + turning * static_cast<float>(ticks);
      // Folds a steady turn into a swing with a period of 80 degrees. From 15 at 2 a tick, 5 ticks
      // unfold to 25; adding 20 gives 45, whose remainder is -35, and 35 - 20 = 15, so it has
      // touched 20 and come back.
      const float folded = std::abs(std::remainder(unfolded + 20, 80.0f)) - 20;
      return pivot + Affine::scaleAndTurn(1, folded)({-2, -150}) - Vec2{0, kScroll * static_cast<float>(ticks)};
    }
  };

  bool advance(State& ball, bool tap, int tick) const {
    if (tap) ball.pull = -ball.pull;
    // The ball moves by its old speed before the pull changes it; the first estimate in SwingBot
    // counts on this order.
    ball.at.x += ball.speed;
    ball.speed += ball.pull;
    const auto hits = [&](const Hammer& hammer) {
      return around(ball.at, 70 + margin).contains(hammer.headAfter(tick));
    };
    // Besides hits, coming within 60 of a side or reaching a speed of 7 counts as lost.
    return ball.at.x > 60 && ball.at.x < kWidth - 60 && std::abs(ball.speed) < 7 &&
           !hitsABar(bars, around(ball.at, 32 + margin), tick) && std::ranges::none_of(hammers, hits);
  }
  /// Makes for the middle of the next gap. Each row's right bar comes first.
  bool favoursTap(const State& ball, int tick) const {
    const auto next = std::ranges::find_if(bars, [&](const Rect& bar) {
      return bar.left() > 0 && moved(bar, {0, -kScroll}, tick).top() > ball.at.y - 32;
    });
    const float middle = next == bars.end() ? kWidth / 2 : next->left() - 165;
    const float tooFast = ball.speed - std::clamp((middle - ball.at.x) / 12, -5.0f, 5.0f);
    // Favours a tap when the pull drives the speed further from the one wanted. With the middle 60
    // to the right the wish is 5, so at rest with a pull of -0.5 this is -5 * -0.5 = 2.5, a tap.
    // Small errors stay under 1 and are left alone.
    return tooFast * ball.pull > 1;
  }
  static std::int64_t key(const State& ball) {
    // Speeds under 7 add at most 28 either way, well within the 128 between places. At 300, speed
    // 2.5 and a pull to the right, the key is 12800 + 10 + 1.
    return std::lround(ball.at.x / 3) * 128 + std::lround(ball.speed * 2) * 2 + (ball.pull > 0);
  }

  std::vector<Rect> bars;
  std::vector<Hammer> hammers;
  float margin = 0;
};

class SwingBot final : public FlyingBot {
 public:
  using FlyingBot::FlyingBot;

 private:
  void steer(const Views& views) override {
    const NodeView* seen = findBall(views);
    if (!seen) return;
    SwingWorld world{.bars = barsOf(views)};
    for (const NodeView& view : views) {
      if (view.picture != "chuizi.png") continue;
      const auto before =
          std::ranges::find_if(hammers_, [&](const auto& old) { return (old.pivot - view.position).length() < 6; });
      world.hammers.push_back(
          {view.position, view.rotation, before == hammers_.end() ? 0 : view.rotation - before->degrees});
    }
    // Stored before the early return below, so that the hammers' turning is known by the first
    // decision.
    hammers_ = world.hammers;

    // The first two ticks show which way the ball is pulled, and how hard.
    if (++ticks_ <= 2) {
      const float pull = seen->position.x - ball_.at.x;
      // The first tick only records the position, and its pull is overwritten. On the second, a
      // move from 300 to 300.5 gives a pull of 0.5 and a next speed of 1.
      ball_ = {seen->position, 2 * pull, pull};
      if (ticks_ == 1) return;
    }
    const bool tap = planner_.decide(world, ball_);
    if (tap) game.tap(kWhere);
    // From here on the ball is followed by the model alone, the screen telling only that it is
    // still there, so each tap has to be made here too.
    world.advance(ball_, tap, 1);
  }

  TapPlanner<SwingWorld> planner_{80};
  SwingWorld::State ball_{};
  std::vector<SwingWorld::Hammer> hammers_;
  int ticks_ = 0;
};

}  // namespace

std::unique_ptr<Bot> makePillarBot(Game& game) { return std::make_unique<PillarBot>(game); }
std::unique_ptr<Bot> makeTurnedPillarBot(Game& game) {
  auto bot = std::make_unique<PillarBot>(game);
  // Set before the first play, so that even the starting views are turned back.
  bot->turnOver();
  return bot;
}
std::unique_ptr<Bot> makeGroundBot(Game& game) { return std::make_unique<GroundBot>(game); }
std::unique_ptr<Bot> makeUpBot(Game& game) { return std::make_unique<UpBot>(game); }
std::unique_ptr<Bot> makeSwingBot(Game& game) { return std::make_unique<SwingBot>(game); }

}  // namespace tessaly

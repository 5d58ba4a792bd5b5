/*
 * Plays eight timing and steering games by reading node boxes each tick and sending touches.
 * PhysicsBot keeps both play and blunder quiet while the banner is up, then passes the nodes on
 * screen to move or slip of the derived bot. Bots that hold a finger down remember it, so that
 * each press is matched by one release, and started_ records whether the run has had its first
 * touch. SpikesBot alone looks ahead, by letting TapPlanner work on a small model of the ball's
 * flight. The functions at the end hand out the bots as plain Bot pointers.
 */
#include "bots/physics_bots.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "bots/tap_planner.h"

namespace tessaly {
namespace {

using Views = std::vector<NodeView>;

/// The word of thanks is on its way, up or still above the window.
bool isBannerUp(const Game& game) {
  return std::ranges::any_of(game.tree(), [](const NodeView& view) {
    return view.color == Rgb{57, 96, 170} && view.size == Size{kWidth, 200};
  });
}

bool near(float a, float b, float within = 0.5f) { return std::abs(a - b) <= within; }

/// Waits out the word of thanks, then plays.
class PhysicsBot : public Bot {
 public:
  using Bot::Bot;

  // The word of thanks comes in from above the window after the first tick, or a moment later.
  void play() final {
    // The first two calls are let pass because the banner may not be in the tree yet. This counter
    // belongs to the base; derived bots that have a ticks_ of their own count just the ticks that
    // reach move or slip.
    if (++ticks_ < 3 || isBannerUp(game)) return;
    move(game.onScreen());
  }
  void blunder() final {
    if (++ticks_ < 3 || isBannerUp(game)) return;
    slip(game.onScreen());
  }

 protected:
  virtual void move(const Views& views) = 0;
  virtual void slip(const Views& views) = 0;

  // Repeated calls give one tap in all. swipe and the bots that hold a finger set started_ too, so
  // after any of them this does nothing.
  void tapOnce(Vec2 at = {320, 900}) {
    if (!started_) game.tap(at);
    started_ = true;
  }
  /// One quick stroke, whole within a tick.
  void swipe(Vec2 from, float dx) {
    game.down(from, 3);
    game.move(from + Vec2{dx, 0}, 3);
    game.up(from + Vec2{dx, 0}, 3);
    started_ = true;
  }

  bool started_ = false;

 private:
  int ticks_ = 0;
};

// Tower

class TowerBot final : public PhysicsBot {
 public:
  using PhysicsBot::PhysicsBot;

 private:
  /// The sliding brick and the one it will land on, the two highest; the foundation's posts, as narrow as a brick may
  /// get, stand lowest.
  static std::optional<std::pair<Rect, Rect>> bricks(const Views& views) {
    std::vector<Rect> boxes;
    for (const NodeView& view : views) {
      const bool isBrick = view.size.height == 62 || view.size.height == 26;
      if (view.kind == "color" && isBrick && view.opacity == 255 && view.rotation == 0) boxes.push_back(view.box);
    }
    // Highest first, so the sliding brick comes before the one under it. If the highest box is not
    // 62 high, no brick is sliding yet and the foundation must not be taken for one.
    std::ranges::sort(boxes, std::ranges::greater{}, &Rect::bottom);
    if (boxes.size() < 2 || boxes[0].size.height != 62) return std::nullopt;
    return std::pair{boxes[0], boxes[1]};
  }

  void move(const Views& views) override {
    const auto found = bricks(views);
    if (found && std::abs(found->first.left() - found->second.left()) <= 8) game.tap({320, 900});
  }

  void slip(const Views& views) override {
    const auto found = bricks(views);
    // Counts just the ticks in which a brick slides, so that the taps of a losing player stay at
    // least ten such ticks apart.
    if (!found || ++ticks_ < 10) return;
    const Rect& moving = found->first;
    // At the edge of the window the brick is far off the pile, so a drop there misses.
    if (moving.left() <= 4 || moving.right() >= kWidth - 4) {
      game.tap({320, 900});
      ticks_ = 0;
    }
  }

  int ticks_ = 0;
};

// Stick

class StickBot final : public PhysicsBot {
 public:
  using PhysicsBot::PhysicsBot;
  // A copy would carry holding_ along and release the same finger a second time.
  StickBot(const StickBot&) = delete;
  StickBot& operator=(const StickBot&) = delete;
  /// A player who walks away lifts the finger first.
  ~StickBot() override {
    if (holding_) game.up({320, 600}, 1);
  }

 private:
  // Where the near platform's right edge stands once the scene has come to rest; the stick's
  // length is measured from here.
  static constexpr float kCliff = 0.15f * kWidth + 25;
  static constexpr float kGrowth = 5.2f;  ///< A hundredth of the stick, a tick.

  /// The platform ahead, once it has settled.
  std::optional<Rect> platform(const Views& views) {
    std::vector<Rect> grounds;
    for (const NodeView& view : views) {
      if (view.kind == "color" && near(view.size.height, 0.35f * kHeight) && view.color == kBlack)
        grounds.push_back(view.box);
    }
    std::optional<Rect> ahead;
    if (grounds.size() == 2) ahead = std::ranges::max(grounds, {}, &Rect::left);
    // Settled means that the platform ahead has not moved since the last tick and the near one
    // ends at the cliff. Any tick that fails this sets the count back to 0, and three in a row are
    // needed, so a platform still sliding is not measured.
    const bool settled = ahead && last_ && ahead->origin == last_->origin &&
                         near(std::ranges::min(grounds, {}, &Rect::left).right(), kCliff);
    last_ = ahead;
    settledTicks_ = settled ? settledTicks_ + 1 : 0;
    return settledTicks_ >= 3 ? ahead : std::nullopt;
  }

  void move(const Views& views) override {
    if (holding_) {
      // The stick grows a hundredth each tick, from the one in which it was started.
      if (kGrowth * static_cast<float>(1 + ++heldTicks_) >= target_ - kGrowth / 2) {
        game.up({320, 600}, 1);
        holding_ = false;
        // While the stick comes down the platforms still stand where they were and would pass for
        // settled. From -60 it takes 63 such ticks to reach 3, whereas the first movement of the
        // scene resets the count to 0 and ends the long wait.
        settledTicks_ = -60;
      }
      return;
    }
    const std::optional<Rect> ahead = platform(views);
    if (!ahead) return;
    // From the cliff to the middle of the platform: with the cliff at 121, a platform that starts
    // at 300 and is 80 wide needs 300 - 121 + 40 = 219.
    target_ = ahead->left() - kCliff + ahead->size.width / 2;
    game.down({320, 600}, 1);
    holding_ = true;
    heldTicks_ = 0;
  }

  void slip(const Views& views) override {
    // play may have left the finger down; it has to come up before a tap can start another touch.
    if (holding_) {
      game.up({320, 600}, 1);
      holding_ = false;
    }
    if (platform(views)) game.tap({320, 600});
  }

  std::optional<Rect> last_;
  int settledTicks_ = 0;
  bool holding_ = false;
  int heldTicks_ = 0;
  float target_ = 0;
};

// Force

class ForceBot final : public PhysicsBot {
 public:
  using PhysicsBot::PhysicsBot;

 private:
  enum class Need { Part, Close, Either };

  static constexpr float kTileHeight = kHeight / 8;

  void move(const Views& views) override {
    std::optional<Rect> figure;
    std::vector<Rect> leftTiles;
    for (const NodeView& view : views) {
      if (view.showsPicture("sBall0") || view.showsPicture("kiss0")) {
        // The pair moves as mirror images, so the left figure and the tiles of the left half are
        // enough to decide for both.
        if (!figure || view.box.left() < figure->left()) figure = view.box;
      }
      if (view.kind == "color" && view.size == Size{kWidth / 8, kHeight / 8} && view.box.right() <= kWidth / 2 + 1)
        leftTiles.push_back(view.box);
    }
    if (!figure) return;
    if (!started_) return hold(true);
    const float restRight = kWidth / 2;
    const float width = figure->size.width;
    // Compares the tile with the two places where the left figure can rest, against the middle or
    // at the edge. With a window 640 wide and a figure 40 wide, a tile that ends at 276 or beyond
    // asks to part, one that starts at 60 or before asks to close, and one from 160 to 240 lets
    // both through.
    const auto need = [&](const Rect& tile) {
      if (tile.right() >= restRight - width - 4) return Need::Part;
      if (tile.left() <= width + 20) return Need::Close;
      return Need::Either;
    };
    std::ranges::sort(leftTiles, {}, &Rect::bottom);
    // Tiles the figure has already passed go, which leaves the lowest remaining one in front as
    // the next to meet.
    std::erase_if(leftTiles, [&](const Rect& tile) { return tile.top() < figure->bottom() - 2; });
    // A pair that either way lets through is no time to change: the figure would cross its tile.
    if (leftTiles.empty()) return;
    if (const Need next = need(leftTiles[0]); next != Need::Either) hold(next == Need::Part);
  }

  void hold(bool down) {
    // Touches are sent just when the state changes, so calling this every tick with the same wish
    // is harmless to the hold.
    if (down && !holding_) game.down({320, 600}, 1);
    if (!down && holding_) game.up({320, 600}, 1);
    holding_ = down;
    started_ = true;
  }

  /// Lets go, so that the pair closes on the next tiles of the middle.
  void slip(const Views& /*views*/) override {
    if (holding_) game.up({320, 600}, 1);
    tapOnce();
    holding_ = false;
  }

  bool holding_ = false;
};

// Running

class RunningBot final : public PhysicsBot {
 public:
  using PhysicsBot::PhysicsBot;

 private:
  static constexpr float kLane = (kWidth - 140) / 3;
  static constexpr float kTall = (kHeight - 100) / 4;

  void move(const Views& views) override {
    if (!started_) return tapOnce();
    // At least eight ticks lie between swipes, so that the runner can reach its new lane before it
    // is judged again. Without a swipe the count runs on and every tick is checked.
    if (++ticks_ < 8) return;
    std::optional<int> runner;
    std::array<bool, 3> blocked{};
    for (const NodeView& view : views) {
      if (view.kind != "color" || !near(view.size.width, kLane) || !near(view.size.height, kTall)) continue;
      const int lane = static_cast<int>(std::lround((view.box.left() - 70) / kLane));
      // Runner and obstacles have the same size; colour tells them apart.
      if (view.color != kRed) {
        // The lane comes from the left edge, counted from 70 in steps of kLane and rounded, so a
        // tile a little off its place still gets the nearest lane.
        runner = lane;
      } else if (view.box.bottom() > 110 - kTall && view.box.bottom() < 110 + kTall + 500) {
        blocked.at(std::clamp(lane, 0, 2)) = true;
      }
    }
    if (!runner || !blocked.at(*runner)) return;
    // From an outer lane the way leads to the middle. From the middle it goes left if that lane is
    // free, and otherwise right.
    const int way = *runner == 0 ? 1 : *runner == 2 ? -1 : (!blocked[0] ? -1 : 1);
    swipe({320, 700}, 30.0f * static_cast<float>(way));
    ticks_ = 0;
  }

  void slip(const Views& /*views*/) override { tapOnce(); }

  int ticks_ = 0;
};

// Sweep

class SweepBot final : public PhysicsBot {
 public:
  SweepBot(Game& toPlay, bool mirror) : PhysicsBot(toPlay), mirror_(mirror) {}

 private:
  static constexpr float kSide = 120;

  void move(const Views& views) override {
    if (++ticks_ < 12) return;
    std::vector<Rect> boards;
    std::vector<NodeView> tiles;
    for (const NodeView& view : views) {
      if (view.kind != "color") continue;
      if (view.size == Size{3 * kSide, 3 * kSide} && view.color == kWhite) {
        // Boards that are still fading are not final, so nothing is read from them this tick.
        if (view.opacity < 255) return;
        boards.push_back(view.box);
      }
      if (view.size == Size{kSide, kSide}) tiles.push_back(view);
    }
    if (boards.size() != 2) return;
    // The lower board is the player's, the upper one the target.
    std::ranges::sort(boards, {}, &Rect::bottom);
    const Rect& player = boards[0];
    const Rect& target = boards[1];
    // The column of the tile in each row, row 0 at the top; -1 stands for a row in which no tile
    // was found, and such rows are left alone.
    std::array<int, 3> mine{-1, -1, -1};
    std::array<int, 3> theirs{-1, -1, -1};
    for (const NodeView& tile : tiles) {
      for (const auto& [board, columns] : {std::pair{&player, &mine}, {&target, &theirs}}) {
        const Vec2 inside = tile.box.origin - board->origin;
        // Only a tile wholly on the board stands in one of its cells.
        if (inside.x < -1 || inside.x > 2 * kSide + 1 || inside.y < -1 || inside.y > 2 * kSide + 1) continue;
        const float column = inside.x / kSide;
        if (!near(column, std::round(column), 0.01f)) return;  // still sliding
        (*columns)[2 - std::lround(inside.y / kSide)] = static_cast<int>(std::lround(column));
      }
    }
    for (int row = 0; row < 3; ++row) {
      // The mirror runs from top to bottom: row 0 of the player answers row 2 of the target, while
      // the columns stay as they are.
      const int wanted = theirs[mirror_ ? 2 - row : row];
      if (mine[row] < 0 || wanted < 0 || mine[row] == wanted) continue;
      const Vec2 at{player.center().x, player.top() - (static_cast<float>(row) + 0.5f) * kSide};
      swipe(at, wanted > mine[row] ? 20 : -20);
      // One row is swiped at a time; after twelve ticks the boards are read anew, so a tile not
      // yet in its column gets another swipe.
      ticks_ = 0;
      return;
    }
  }

  void slip(const Views& /*views*/) override { tapOnce(); }

  bool mirror_;
  int ticks_ = 0;
};

// Spikes

struct Flight {
  Vec2 at;
  Vec2 velocity;
};

struct SpikesWorld {
  using State = Flight;

  static constexpr float kGravity = -1800;
  static constexpr float kHalf = 40;

  bool advance(Flight& flight, bool tap, int /*tick*/) const {
    // A tap replaces the vertical speed rather than adding to it. Gravity then takes 30 in the
    // same tick, which leaves 570 and a rise of 9.5 units.
    if (tap) flight.velocity.y = 600;
    flight.velocity.y += kGravity / 60;
    flight.at += flight.velocity * (1.0f / 60);
    const bool heading = flight.velocity.x > 0;
    if (flight.at.x >= kWidth - kHalf || flight.at.x <= kHalf) {
      // The spikes in ahead stand on the wall the ball flies to, so contact is tested before the
      // ball is set back and turned round.
      const bool wasAhead = (flight.at.x >= kWidth - kHalf) == heading;
      for (const Vec2& spike : ahead) {
        if (wasAhead && std::hypot(spike.x - flight.at.x, spike.y - flight.at.y) <= 40 + margin) return false;
      }
      flight.at.x = heading ? kWidth - kHalf - 5 : kHalf + 5;
      flight.velocity.x = -flight.velocity.x;
    }
    // In the step of a bounce the sign has just flipped, so this test is left out; the wall
    // contact was judged above.
    if ((flight.velocity.x > 0) == heading) {
      for (const Vec2& spike : ahead) {
        if (std::hypot(spike.x - flight.at.x, spike.y - flight.at.y) <= 40 + margin) return false;
      }
    }
    return flight.at.y > 190 + margin && flight.at.y < kHeight - 90 - margin;
  }

  bool favoursTap(const Flight& flight, int /*tick*/) const { return flight.at.y < aim; }

  // Rounds the flight so that nearly equal states share one number: height and x in steps of 4,
  // speed in steps of 30, which is one tick of gravity. The factors keep the parts apart, as x / 4
  // must stay below 512 and the rounded speed within 128 either way.
  static std::int64_t key(const Flight& flight) {
    return (std::lround(flight.at.y / 4) * 256 + std::lround(flight.velocity.y / 30)) * 512 +
           std::lround(flight.at.x / 4);
  }

  std::vector<Vec2> ahead;  ///< The spikes on the wall that the ball flies to, where they will stand.
  float aim = 600;
  float margin = 0;
};

class SpikesBot final : public PhysicsBot {
 public:
  using PhysicsBot::PhysicsBot;

 private:
  void move(const Views& views) override {
    const auto ball = std::ranges::find_if(views, [](const NodeView& view) { return view.showsPicture("sBall_"); });
    if (ball == views.end()) return;
    const Vec2 at = ball->box.center();
    if (!started_) {
      tapOnce();
      flight_ = {at, {400, 600}};
      last_ = at;
      return;
    }
    const Vec2 step = at - *last_;
    last_ = at;
    // At 400 units a second the ball moves about 6.7 a tick. Standing still or leaping further
    // says nothing of its direction, so the last known one stays.
    if (std::abs(step.x) > 1 && std::abs(step.x) < 20) flight_.velocity.x = step.x > 0 ? 400 : -400;
    flight_.at = at;
    SpikesWorld world;
    const bool toRight = flight_.velocity.x > 0;
    std::array<bool, 8> spiked{};
    for (const NodeView& view : views) {
      if (!view.showsPicture("spike") || view.rotation != 0) continue;
      const bool onRight = view.position.x > kWidth / 2;
      if (onRight != toRight) continue;
      world.ahead.push_back({onRight ? kWidth - 19.2f : 19.2f, view.position.y});
      spiked.at(std::clamp(static_cast<int>(std::lround((view.position.y - 250) / 100)), 0, 7)) = true;
    }
    // Aims at the middle of the widest run of free slots.
    int bestStart = 0;
    int bestLength = 0;
    for (int start = 0; start < 8; ++start) {
      int length = 0;
      while (start + length < 8 && !spiked.at(start + length)) ++length;
      if (length > bestLength) bestStart = start, bestLength = length;
    }
    // Aims 50 below the middle of the gap, since a tap lifts the ball by about 100 and the hop
    // then swings evenly round it. Free slots 2 to 4 give 250 + 100 * 3 - 50 = 500, for a middle
    // at 550.
    world.aim = 250 + 100 * (static_cast<float>(bestStart) + static_cast<float>(bestLength - 1) / 2) - 50;
    const bool tap = planner_.decide(world, flight_);
    if (tap) game.tap({320, 900});
    // The position is read from the screen each tick, but the vertical speed is known just from
    // this model, so it must be carried on with the very tap that was sent.
    world.advance(flight_, tap, 1);
  }

  void slip(const Views& /*views*/) override { tapOnce(); }

  TapPlanner<SpikesWorld> planner_{100};
  Flight flight_;
  std::optional<Vec2> last_;
};

// Radical

class RadicalBot final : public PhysicsBot {
 public:
  using PhysicsBot::PhysicsBot;

 private:
  static constexpr float kSlot = (kWidth - 40) / 5;

  void move(const Views& views) override {
    const auto ball = std::ranges::find_if(views, [](const NodeView& view) { return view.showsPicture("sBall_"); });
    if (ball == views.end()) return;
    const Vec2 at = ball->box.center();
    const float r = ball->box.size.width / 2;
    std::vector<Rect> bars;
    std::vector<Rect> posts;
    for (const NodeView& view : views) {
      if (view.kind != "color") continue;
      if (view.size.height == 20) bars.push_back(view.box);
      if (view.size.width == 20 && near(view.size.height, kHeight / 4)) posts.push_back(view.box);
    }
    // Bars below the top of the ball are behind it; the lowest of the rest is the next row.
    std::erase_if(bars, [&](const Rect& bar) { return bar.top() < at.y - r - 1; });
    if (bars.empty()) return steer(0);
    const float rowY = std::ranges::min(bars, {}, &Rect::bottom).bottom();
    const auto leftBar =
        std::ranges::find_if(bars, [&](const Rect& bar) { return near(bar.bottom(), rowY) && bar.left() < 1; });
    if (leftBar == bars.end()) return steer(0);
    // The gate starts where the bar from the left edge ends and is taken to be one slot wide.
    const float gate = leftBar->right() + kSlot / 2;
    const bool closed = std::ranges::any_of(posts, [&](const Rect& post) { return near(post.top(), rowY + 20, 1); });
    float way = gate - at.x;
    // Takes the shorter way through the edge: from x = 40 to a gate at 600 in a window of 640, 560
    // to the right becomes 80 to the left. A post at the row closes that way.
    if (!closed && std::abs(way) > kWidth / 2) way -= std::copysign(kWidth, way);
    steer(std::abs(way) < 10 ? 0 : way > 0 ? 1 : -1);
  }

  void steer(int way) {
    if (way == way_ && started_) return;
    // The old side is released before the new one is pressed, and at the point where it went down.
    if (way_ != 0) game.up({way_ < 0 ? 160.0f : 480.0f, 300}, 1);
    if (way != 0) game.down({way < 0 ? 160.0f : 480.0f, 300}, 1);
    // With the ball already in line there is nothing to hold, yet the run still needs a first
    // touch.
    if (way == 0 && !started_) game.tap({160, 300});
    way_ = way;
    started_ = true;
  }

  void slip(const Views& /*views*/) override {
    if (way_ != 0) steer(0);
    tapOnce({160, 300});
  }

  // The side held down: -1 left, 1 right, 0 none.
  int way_ = 0;
};

}  // namespace

std::unique_ptr<Bot> makeTowerBot(Game& game) { return std::make_unique<TowerBot>(game); }
std::unique_ptr<Bot> makeStickBot(Game& game) { return std::make_unique<StickBot>(game); }
std::unique_ptr<Bot> makeForceBot(Game& game) { return std::make_unique<ForceBot>(game); }
std::unique_ptr<Bot> makeRunningBot(Game& game) { return std::make_unique<RunningBot>(game); }
std::unique_ptr<Bot> makeSweepSameBot(Game& game) { return std::make_unique<SweepBot>(game, false); }
std::unique_ptr<Bot> makeSweepMirrorBot(Game& game) { return std::make_unique<SweepBot>(game, true); }
std::unique_ptr<Bot> makeSpikesBot(Game& game) { return std::make_unique<SpikesBot>(game); }
std::unique_ptr<Bot> makeRadicalBot(Game& game) { return std::make_unique<RadicalBot>(game); }

}  // namespace tessaly

/*
 * Plays six games by looking at the screen and tapping or dragging when a forecast calls for it.
 * Where something moves, its speed is the distance from its place at the last look, so a play call
 * has to come once each tick. A bot with a started_ flag first spends a call on the tap that sets
 * the game going. The factories at the end hand out the bots; the surfer bot takes a list of
 * planets, so one class serves one player or two.
 */
#include "bots/dodge_bots.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <vector>

namespace tessaly {
namespace {

using Views = std::vector<NodeView>;

/// Clockwise from straight up, 0 to 360.
float angleOf(Vec2 from, Vec2 to) {
  const Vec2 way = to - from;
  // With x first, atan2 measures from straight up and clockwise: a point to the right gives 90,
  // one to the left -90 and so 270.
  const float degrees = static_cast<float>(std::atan2(way.x, way.y) * 180 / std::numbers::pi);
  return degrees < 0 ? degrees + 360 : degrees;
}

/// One player's planet, as that player sees it.
struct Orbit {
  Vec2 centre;
  float scale;
  // Degrees by which this player's up is turned from the screen's.
  float turn;
  Vec2 tapAt;
  // If false, playOrbit only records this planet's blocks and does not tap.
  bool playsWell;
};

/// A tap knocks back the raised block of lowest slot. It flies out for 0.26 s to 0.67 s after the tap and is back in
/// after 0.97 s; the ball must meet it in neither of the other times.
class SurferBot final : public Bot {
 public:
  SurferBot(Game& toPlay, std::vector<Orbit> orbits)
      : Bot(toPlay), orbits_(std::move(orbits)), lastRadii_(orbits_.size()) {}

  void play() override {
    const Views views = game.onScreen();
    if (!started_) {
      started_ = true;
      game.tap(orbits_.front().tapAt);
      return;
    }
    for (std::size_t orbit = 0; orbit < orbits_.size(); ++orbit) playOrbit(views, orbit);
  }

  void blunder() override {
    if (!started_) play();
  }

 private:
  void playOrbit(const Views& views, std::size_t index) {
    const Orbit& orbit = orbits_[index];
    std::optional<float> ball;
    std::map<int, float> radii;
    for (const NodeView& view : views) {
      const Vec2 at = view.box.center();
      // Beyond this distance a view is taken to belong elsewhere, such as to the other player's
      // planet.
      if ((at - orbit.centre).length() > 400 * orbit.scale) continue;
      // The 720 keeps the value positive for fmod: 90 with a turn of 180 gives 630, and so 270.
      const float angle = std::fmod(angleOf(orbit.centre, at) - orbit.turn + 720, 360);
      if (view.showsPicture("sBall_")) ball = angle;
      // Slots are 15 degrees wide and centred on their multiples, so 358 degrees rounds to 24 and
      // wraps to slot 0.
      if (view.picture == "box65.png")
        radii[static_cast<int>(std::lround(angle / 15)) % 24] = (at - orbit.centre).length() / orbit.scale;
    }
    std::map<int, float>& last = lastRadii_[index];
    // From here on last holds this look and radii the one before. The swap comes before the return
    // so that the memory is renewed even when no tap can follow.
    std::swap(last, radii);
    if (!ball || !orbit.playsWell) return;

    for (const auto& [slot, radius] : last) {
      // Raised means resting at radius 230: the same slot must have had the same radius a look
      // ago, which rules out a block in flight.
      const bool isRaised =
          std::abs(radius - 230) < 1 && radii.contains(slot) && std::abs(radii[slot] - radius) < 0.01f;
      if (!isRaised) continue;
      // The lowest raised slot is the one a tap takes.
      const float ahead = std::fmod(15.0f * static_cast<float>(slot) - *ball + 360, 360);
      // The ball is taken to run 90 degrees a second. A block at 90 degrees and the ball at 45
      // make 0.5 s, which falls well inside the time when the block is out; 30 degrees ahead make
      // 0.33 s, too near its start, and there is no tap.
      const float arrival = ahead / 90;
      if ((arrival > 0.36f && arrival < 0.56f) || arrival > 1.2f) game.tap(orbit.tapAt);
      return;
    }
  }

  // Declared before lastRadii_, whose size is taken from it in the constructor after the argument
  // has been moved away.
  std::vector<Orbit> orbits_;
  std::vector<std::map<int, float>> lastRadii_;
  bool started_ = false;
};

/// Keeps a finger down on the swipe band and moves it by what the ball should move, lifting it before the edge.
class NarrowBot final : public Bot {
 public:
  using Bot::Bot;

  void play() override { steer(true); }
  void blunder() override { steer(false); }

 private:
  static constexpr float kBallY = 340;
  static constexpr float kReach = 15;
  // How far the ball moves for one unit of the finger.
  static constexpr float kGain = 1.3f;

  void steer(bool wellPlayed) {
    const Views views = game.onScreen();
    std::optional<float> ball;
    std::vector<Rect> boxes;
    for (const NodeView& view : views) {
      if (view.picture == "ball67.png") ball = view.position.x;
      const bool isBox = view.kind == "color" && view.size.width == view.size.height && view.size.width < 300;
      // Boxes whose top is below 324 have fallen past the ball.
      if (isBox && view.box.top() >= kBallY - kReach - 1) boxes.push_back(view.box);
    }
    if (!ball) return;
    if (!finger_) {
      finger_ = Vec2{kWidth / 2, 150};
      game.down(*finger_);
      return;
    }
    const float target = wellPlayed ? safest(boxes, *ball) : under(boxes, *ball);
    const float way = (target - *ball) / kGain;
    const float to = finger_->x + way;
    if (to < 10 || to > kWidth - 10) {
      game.up(*finger_);
      // Without a finger the next call presses at the middle again, and moving resumes in the one
      // after.
      finger_.reset();
      return;
    }
    finger_->x = to;
    game.move(*finger_);
  }

  /// How far the boxes still have to fall before one meets a ball at `x`.
  static float clearance(const std::vector<Rect>& boxes, float x) {
    float nearest = 2 * kHeight;
    for (const Rect& box : boxes) {
      if (box.left() > x + kReach + 4 || box.right() < x - kReach - 4) continue;
      // 0 for a box already level with the ball; without a box over x the result is twice the
      // screen height.
      nearest = std::min(nearest, std::max(0.0f, box.bottom() - (kBallY + kReach)));
    }
    return nearest;
  }

  static float safest(const std::vector<Rect>& boxes, float ball) {
    float best = ball;
    // Room beyond 700 counts as equal, so among wide open places the nearest to the ball is taken.
    float bestClearance = std::min(clearance(boxes, ball), 700.0f);
    for (float x = 20; x <= kWidth - 20; x += 4) {
      const float room = std::min(clearance(boxes, x), 700.0f);
      if (room > bestClearance + 1 || (room >= bestClearance - 1 && std::abs(x - ball) < std::abs(best - ball))) {
        // A place up to 1 worse may be taken for being nearer, but the mark is not lowered, or it
        // could sink by 1 at each step across.
        if (room > bestClearance + 1 || room >= bestClearance) bestClearance = room;
        best = x;
      }
    }
    return best;
  }

  static float under(const std::vector<Rect>& boxes, float ball) {
    const Rect* lowest = nullptr;
    for (const Rect& box : boxes) {
      if (!lowest || box.bottom() < lowest->bottom()) lowest = &box;
    }
    return lowest ? lowest->center().x : ball;
  }

  std::optional<Vec2> finger_;
};

/// Sees the board's cells from the coin and the ball, and the black balls' ways from where they were a tick ago.
class TmoveBot final : public Bot {
 public:
  using Bot::Bot;

  void play() override {
    // A swipe is spread over two calls: down and move in one, up in the next, which does nothing
    // else.
    if (fingerDown_) {
      game.up(kFinger);
      fingerDown_ = false;
      return;
    }
    const Views views = game.onScreen();
    std::optional<Vec2> ball;
    std::optional<Vec2> coin;
    std::vector<Vec2> enemies;
    for (const NodeView& view : views) {
      if (view.showsPicture("sBall0")) ball = view.box.center();
      if (view.picture == "coin.png" && view.opacity > 0) coin = view.box.center();
      if (view.picture == "ball63.png") enemies.push_back(view.box.center());
    }
    std::vector<std::pair<Vec2, Vec2>> moving;
    for (const Vec2 enemy : enemies) {
      Vec2 speed;
      for (const Vec2 before : enemiesBefore_) {
        if ((enemy - before).length() < 12) speed = enemy - before;
      }
      moving.emplace_back(enemy, speed);
    }
    enemiesBefore_ = enemies;
    if (!ball || !started_) {
      started_ = true;
      return game.tap(kFinger);
    }

    const Vec2 cell = snap(*ball);
    // Staying comes first, and a later way must bring the coin more than 1 nearer to replace it.
    // Without a coin all distances are 0, so the first safe way wins.
    const std::array<Vec2, 5> ways{Vec2{0, 0}, Vec2{kCell, 0}, Vec2{-kCell, 0}, Vec2{0, kCell}, Vec2{0, -kCell}};
    std::optional<Vec2> best;
    float bestDistance = 1e9f;
    for (const Vec2 way : ways) {
      const Vec2 to = cell + way;
      // Keeps to the three by three cells around the centre; the 1 absorbs rounding.
      if (std::abs(to.x - kCentre.x) > kCell + 1 || std::abs(to.y - kCentre.y) > kCell + 1) continue;
      if (!isSafe(moving, to)) continue;
      const float distance = coin ? (*coin - to).length() : 0;
      if (distance < bestDistance - 1) {
        bestDistance = distance;
        best = way;
      }
    }
    if (!best || *best == Vec2{}) return;
    game.down(kFinger);
    game.move(kFinger + *best * (40 / kCell));
    fingerDown_ = true;
  }

  void blunder() override {
    if (!started_) play();
    if (fingerDown_) play();
  }

 private:
  static constexpr Vec2 kFinger{kWidth / 2, 200};
  static constexpr Vec2 kCentre = kCenter;
  static constexpr float kCell = 110;

  static Vec2 snap(Vec2 at) {
    const auto nearest = [](float value, float centre) {
      // 70 from the centre rounds to one cell, or 110; 50 rounds to the centre itself.
      return centre + kCell * std::round((value - centre) / kCell);
    };
    return {nearest(at.x, kCentre.x), nearest(at.y, kCentre.y)};
  }

  static bool isSafe(const std::vector<std::pair<Vec2, Vec2>>& enemies, Vec2 cell) {
    for (const auto& [at, speed] : enemies) {
      for (int tick = 0; tick <= 24; ++tick) {
        if ((at + speed * static_cast<float>(tick) - cell).length() <= 66 + 10) return false;
      }
    }
    return true;
  }

  std::vector<Vec2> enemiesBefore_;
  bool fingerDown_ = false;
  bool started_ = false;
};

/// Counts its own taps to know where the teeth are: the game judges by the tap, not by the comb's drawn place.
class PassBot final : public Bot {
 public:
  using Bot::Bot;

  void play() override {
    if (!started_) {
      started_ = true;
      return game.tap(kWhere);
    }
    constexpr float kComb = 0.2f * kHeight;
    const NodeView* next = nullptr;
    const std::vector<NodeView> views = game.onScreen();
    for (const NodeView& view : views) {
      const bool isBlock = view.kind == "color" && view.opacity == 255 && view.size.width == view.size.height &&
                           view.size.width >= 64 && view.size.width < 110;
      // A block that has sunk more than a fifth of its width below the comb's height no longer
      // counts, and the next one up decides.
      if (!isBlock || view.box.bottom() <= kComb - 0.2f * view.size.width) continue;
      if (!next || view.box.bottom() < next->box.bottom()) next = &view;
    }
    if (!next) return;
    // Lanes are as wide as the block: a left edge at 192 and a width of 64 give lane 3, an odd
    // one.
    const int lane = static_cast<int>(std::lround(next->box.left() / next->size.width));
    const bool isOdd = lane % 2 == 1;
    // At the left the teeth cover the odd lanes.
    if (isOdd == atLeft_) {
      game.tap(kWhere);
      // The tap moves the comb, so the flag must turn with every tap but the starting one.
      atLeft_ = !atLeft_;
    }
  }

  void blunder() override {
    if (!started_) play();
  }

 private:
  static constexpr Vec2 kWhere{kWidth / 2, 700};
  bool started_ = false;
  bool atLeft_ = true;
};

/// Foresees the ball, which bounces at the bands, and the blocks, which keep their speed, over the next second.
class SpringBot final : public Bot {
 public:
  using Bot::Bot;

  void play() override {
    // A bounce jolts the whole screen: look at the game in the layer's own place.
    const Views tree = game.tree();
    // The first view whose parent is the root, at index 0, is the layer that jolts.
    const auto layer = std::ranges::find(tree, 0, &NodeView::parent);
    const Vec2 jolt = layer == tree.end() ? Vec2{} : layer->position;
    std::optional<Rect> ball;
    std::vector<Rect> blocks;
    for (const NodeView& view : game.onScreen()) {
      const Rect box{view.box.origin - jolt, view.box.size};
      if (view.showsPicture("sBall0") && view.scale.x < 0.7f) ball = box;
      const bool isBlock =
          view.kind == "color" && view.opacity == 255 && view.size.width == view.size.height && view.size.width < 100;
      if (isBlock) blocks.push_back(box);
    }
    std::vector<std::pair<Rect, float>> moving;
    for (const Rect& block : blocks) {
      float speed = 0;
      for (const Rect& before : blocksBefore_) {
        const float way = block.left() - before.left();
        // Blocks fly level, so the same one has kept its size and height; one without a match is
        // taken to stand still.
        if (before.size == block.size && std::abs(before.bottom() - block.bottom()) < 1 && std::abs(way) < 10) {
          speed = way;
        }
      }
      moving.emplace_back(block, speed);
    }
    blocksBefore_ = blocks;
    if (!ball) return;
    if (!started_) {
      started_ = true;
      goingUp_ = true;
      lastY_ = ball->center().y;
      return game.tap(kWhere);
    }
    // Which way it goes, from how it has moved.
    const float y = ball->center().y;
    // Less than half a unit of movement says nothing, so the last direction stands.
    if (std::abs(y - lastY_) > 0.5f) goingUp_ = y > lastY_;
    lastY_ = y;

    const int keep = safeTicks(moving, *ball, goingUp_);
    if (keep >= kHorizon) return;
    // Turning has to gain more than 4 ticks, which stops it from tapping to and fro between ways
    // equally bad.
    if (safeTicks(moving, *ball, !goingUp_) > keep + 4) {
      game.tap(kWhere);
      // Set at once, since the screen can show the turn only in a later look.
      goingUp_ = !goingUp_;
    }
  }

  void blunder() override {
    if (!started_) play();
  }

 private:
  static constexpr Vec2 kWhere{kWidth / 2, 600};
  static constexpr int kHorizon = 50;
  static constexpr float kStep = 700.0f / 60;
  static constexpr float kUpper = 0.85f * kHeight + 30;
  static constexpr float kLower = 0.15f * kHeight + 30;
  // The ball turns when its centre comes within 21.6 of a band.
  static constexpr float kTurn = 0.3f * 72;

  static int safeTicks(const std::vector<std::pair<Rect, float>>& blocks, Rect ball, bool up) {
    for (int tick = 1; tick <= kHorizon; ++tick) {
      // The ball is a copy and moves first; a turn at a band takes effect from the next tick.
      ball.origin.y += up ? kStep : -kStep;
      const float y = ball.center().y;
      if (up && y + kTurn >= kUpper) up = false;
      if (!up && y - kTurn <= kLower) up = true;
      const Rect wide{ball.origin - Vec2{6, 6}, {ball.size.width + 12, ball.size.height + 12}};
      for (const auto& [block, speed] : blocks) {
        const Rect then{block.origin + Vec2{speed * static_cast<float>(tick), 0}, block.size};
        if (then.intersects(wide)) return tick;
      }
    }
    return kHorizon;
  }

  std::vector<Rect> blocksBefore_;
  bool started_ = false;
  bool goingUp_ = true;
  float lastY_ = 0;
};

/// Follows the ball round the ring by its angle, and the blocks by how far they moved since the last tick.
class RingBot final : public Bot {
 public:
  using Bot::Bot;

  void play() override {
    const std::optional<Sight> sight = look();
    if (!sight) return;
    const int keep = safeTicks(sight->blocks, sight->angle, clockwise_);
    if (keep >= kHorizon) return;
    if (safeTicks(sight->blocks, sight->angle, !clockwise_) > keep + 2) turn();
  }

  /// Turns the ball towards the block that it would meet sooner.
  void blunder() override {
    const std::optional<Sight> sight = look();
    if (!sight) return;
    if (safeTicks(sight->blocks, sight->angle, !clockwise_) < safeTicks(sight->blocks, sight->angle, clockwise_)) {
      turn();
    }
  }

 private:
  static constexpr Vec2 kWhere{kWidth / 2, 900};
  static constexpr float kSpeed = 500.0f / 60;
  static constexpr int kHorizon = 30;

  /// Where each block is, and how far it flies in a tick.
  using Blocks = std::vector<std::pair<Vec2, float>>;
  struct Sight {
    float angle;
    Blocks blocks;
  };

  /// The ball's angle and the blocks in flight, once the ball circles: the first look taps to set it going.
  std::optional<Sight> look() {
    const Views tree = game.tree();
    const auto layer = std::ranges::find(tree, 0, &NodeView::parent);
    const Vec2 jolt = layer == tree.end() ? Vec2{} : layer->position;
    std::optional<float> angle;
    std::vector<Vec2> blocks;
    for (const NodeView& view : game.onScreen()) {
      if (view.picture != "ball64.png") continue;
      const Vec2 at = view.box.center() - jolt;
      // Ball and blocks share one picture and are told apart by this colour alone.
      if (view.color == Rgb{36, 200, 0}) {
        angle = angleOf(kCenter, at);
      } else {
        blocks.push_back(at);
      }
    }
    Blocks moving;
    for (const Vec2 block : blocks) {
      // Until it has been matched, a block is taken to fly towards the centre at 500 units a
      // second.
      float speed = block.y < kCenter.y ? kSpeed : -kSpeed;
      for (const Vec2 before : blocksBefore_) {
        // Blocks fly straight up or down, so the same one has exactly the same x.
        if (before.x == block.x && std::abs(block.y - before.y) < 10) speed = block.y - before.y;
      }
      // One that waits will soon fly.
      if (speed == 0) speed = block.y < kCenter.y ? kSpeed : -kSpeed;
      moving.emplace_back(block, speed);
    }
    blocksBefore_ = blocks;
    if (!angle) return std::nullopt;
    // The way the ball goes is read off the screen, since others may have turned it.
    if (angleBefore_) {
      // remainder gives the shorter way round: from 359 to 2 is 3 and not -357.
      const float turned = std::remainder(*angle - *angleBefore_, 360.0f);
      if (std::abs(turned) > 0.5f) clockwise_ = turned > 0;
    }
    angleBefore_ = angle;
    if (!started_) {
      started_ = true;
      clockwise_ = false;
      game.tap(kWhere);
      // No sight this time, so the caller does not tap again in the same tick.
      return std::nullopt;
    }
    return Sight{*angle, std::move(moving)};
  }

  void turn() {
    game.tap(kWhere);
    clockwise_ = !clockwise_;
  }

  /// The point that the game tests: near the ball's lower left corner, which turns with it.
  static Vec2 hitPoint(float degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    const Vec2 local{-12.35f, 200 - 12.35f};
    const auto c = static_cast<float>(std::cos(radians));
    const auto s = static_cast<float>(std::sin(radians));
    // Turns the local point clockwise: at 0 degrees it lies at (-12.35, 187.65) from the centre,
    // at 90 at (187.65, 12.35).
    return kCenter + Vec2{local.x * c + local.y * s, -local.x * s + local.y * c};
  }

  // Gives the first tick at which the ball's hit point comes within 32 of a block, or kHorizon if
  // none does. The ball is carried 3 degrees a tick the whole time.
  static int safeTicks(const Blocks& blocks, float angle, bool clockwise) {
    for (int tick = 1; tick <= kHorizon; ++tick) {
      angle += clockwise ? 3 : -3;
      const Vec2 ball = hitPoint(angle);
      for (const auto& [block, speed] : blocks) {
        if ((block + Vec2{0, speed * static_cast<float>(tick)} - ball).length() < 32) return tick;
      }
    }
    return kHorizon;
  }

  std::vector<Vec2> blocksBefore_;
  std::optional<float> angleBefore_;
  bool started_ = false;
  bool clockwise_ = true;
};

}  // namespace

std::unique_ptr<Bot> makeRingBot(Game& game) { return std::make_unique<RingBot>(game); }

std::unique_ptr<Bot> makeSpringBot(Game& game) { return std::make_unique<SpringBot>(game); }

std::unique_ptr<Bot> makePassBot(Game& game) { return std::make_unique<PassBot>(game); }

std::unique_ptr<Bot> makeTmoveBot(Game& game) { return std::make_unique<TmoveBot>(game); }

std::unique_ptr<Bot> makeNarrowBot(Game& game) { return std::make_unique<NarrowBot>(game); }

std::unique_ptr<Bot> makeSurferBot(Game& game) {
  return std::make_unique<SurferBot>(game, std::vector<Orbit>{{kCenter + Vec2{0, 30}, 1, 0, {kWidth / 2, 100}, true}});
}

namespace {

// The lower player comes first, so the starting tap is made at its place. The upper one sits
// opposite, turned by 180, and taps in its own half.
std::unique_ptr<Bot> makeSurferPlayers(Game& game, bool topPlaysWell) {
  return std::make_unique<SurferBot>(
      game, std::vector<Orbit>{{{kWidth / 2, kHeight / 4}, 0.7f, 0, {kWidth / 2, 100}, true},
                               {{kWidth / 2, 3 * kHeight / 4}, 0.7f, 180, {kWidth / 2, kHeight - 100}, topPlaysWell}});
}

}  // namespace

std::unique_ptr<Bot> makeSurferVersusBot(Game& game) { return makeSurferPlayers(game, false); }

std::unique_ptr<Bot> makeSurferPairBot(Game& game) { return makeSurferPlayers(game, true); }

}  // namespace tessaly

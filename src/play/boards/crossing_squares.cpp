/*
 * Runs pairs of squares through each other, lane by lane, and reports what one tick brought.
 * step() moves all pairs, replaces those that have left, then looks for collisions and finally for
 * a completed crossing. The tags on the squares keep a set from scoring twice or after a burst,
 * while jumpAt() only starts an action on a square.
 */
#include "play/boards/crossing_squares.h"

#include <algorithm>

#include "engine/nodes/sprite.h"
#include "play/boards/obstacles.h"

namespace tessaly {
namespace {

constexpr float kBig = 70;
constexpr float kSmall = 40;

// A square's tag. It is counted once its set has scored, or once it has burst, which costs the set its point.
enum class SquareState { Fresh = 0, Counted = 9 };

bool is(const Node& square, SquareState state) { return square.tag() == static_cast<int>(state); }
void mark(Node& square, SquareState state) { square.setTag(static_cast<int>(state)); }

// An exact comparison, so a big square has to be made with kBig itself and keep that width.
bool isBig(const Node& square) { return square.width() == kBig; }

}  // namespace

CrossingSquares::CrossingSquares(Context& context, int laneCount, float speed, ColorManage& colors, Node& bursts)
    : Layer(context), lanes_(laneCount, 0.45f * kHeight), speed_(speed), colors_(colors), bursts_(bursts) {
  for (const float line : lanes_.lines()) {
    add<Sprite>({.at = Vec2{kWidth / 2, line}, .z = 4, .anchor = Vec2{0.5f, 1}}, "groundS.png");
    // The locks belong to this layer and not to the squares, which are replaced with each new
    // pair. Their 0.55 seconds match the length of a somersault.
    pairs_.push_back({line, &kSquareLooks.at(pairs_.size()), {&add<JumpLock>({}, 0.55s)}, {&add<JumpLock>({}, 0.55s)}});
    createPair(pairs_.back(), kBig);
  }
}

void CrossingSquares::createPair(Lane& lane, float extraDistance) {
  // One colour is chosen before either square is placed, because the big one reads it from
  // `colors_`.
  colors_.choose(ColorMode::Fixed, kRandomColorNum);
  const auto place = [&](Side& side, float x, bool big) {
    if (side.square) side.square->remove();
    const float edge = big ? kBig : kSmall;
    side.square = &add<ColorLayer>({.at = Vec2{x, lane.line}, .z = 8, .tag = static_cast<int>(SquareState::Fresh)},
                                   big ? colors_.tileColor() : lane.look->color, Size{edge, edge});
  };
  const bool leftIsBig = random().getRandomNumber(0, 2) == 0;
  place(lane.left, -kBig - extraDistance, leftIsBig);
  place(lane.right, kWidth + extraDistance, !leftIsBig);
}

bool CrossingSquares::jumpAt(Vec2 onScreen) {
  const Vec2 at = toLocal(onScreen);
  const std::optional<std::size_t> lane = lanes_.laneAt(at.y);
  if (!lane) return false;
  const bool isLeft = at.x <= kWidth / 2;
  const Side& side = isLeft ? pairs_[*lane].left : pairs_[*lane].right;
  if (!side.lock->take()) return false;
  // The small one rises exactly as high as the big one is, and touching counts.
  side.square->run(somersault({0, isBig(*side.square) ? 150 : kBig}, isLeft ? 1 : -1));
  return true;
}

CrossingSquares::Outcome CrossingSquares::step() {
  bool collided = false;
  for (Lane& lane : pairs_) {
    lane.left.square->shift({speed_, 0});
    lane.right.square->shift({-speed_, 0});
    // The two x values always add up to kWidth - 70, so once the left square is past kWidth, the
    // right one is beyond -70 and out of sight too.
    if (lane.left.square->x() > kWidth) createPair(lane, 0);
    // `|=` still calls collide() after an earlier hit, so every lane is moved and checked in the
    // same tick.
    collided |= collide(lane);
  }
  if (collided) return Outcome::Collided;

  const auto hasJustCrossed = [](const Lane& lane) {
    const Node& left = *lane.left.square;
    const Node& right = *lane.right.square;
    // A burst square is no longer Fresh, so one collision in any lane withholds the point for the
    // whole set.
    return left.x() > right.x() && is(left, SquareState::Fresh) && is(right, SquareState::Fresh);
  };
  if (!std::ranges::all_of(pairs_, hasJustCrossed)) return Outcome::Nothing;
  for (const Lane& lane : pairs_) {
    mark(*lane.left.square, SquareState::Counted);
    mark(*lane.right.square, SquareState::Counted);
  }
  return Outcome::Crossed;
}

bool CrossingSquares::collide(Lane& lane) {
  // Squares can overlap for several ticks; `broken` lets only the first of them count.
  if (lane.broken || !meet(*lane.left.square, *lane.right.square)) return false;
  lane.broken = true;
  ColorLayer& small = isBig(*lane.left.square) ? *lane.right.square : *lane.left.square;
  mark(small, SquareState::Counted);
  burstSquare(small, *lane.look, bursts_);
  return true;
}

Seconds CrossingSquares::timeToClear() const {
  // Half the window plus a big square's own width, divided by the way per second.
  return Seconds((kWidth / 2 + kBig) / (double{speed_} * kTicksPerSecond));
}

}  // namespace tessaly

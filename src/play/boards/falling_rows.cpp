/*
 * Builds rows from two bars placed around a random gap, and moves rows and scenery separately, so
 * a caller can scroll either alone. raise() shifts all of them by the same way, which keeps their
 * distances.
 */
#include "play/boards/falling_rows.h"

#include "engine/core/random.h"
#include "play/boards/clouds.h"
#include "play/boards/looping_ground.h"

namespace tessaly {
namespace {

constexpr float kBarLength = 600;
constexpr float kSideMargin = 20;

}  // namespace

FallingRows::FallingRows(Node& field, const Rules& rules)
    : field_(field),
      rules_(rules),
      skyLayer_(field.add<Clouds>({.z = -2}, 60, 2)),
      ground_(field.add<Sprite>({.at = Vec2{0, kHeight / 2 - 280}, .z = 14, .anchor = anchor::kLeft}, "ground.png")) {
  ground_.add<ColorLayer>({.at = Vec2{0, -350}, .z = 1}, kSubsoil, Size{kWidth, 400});
}

Rect FallingRows::addRow(float y, Rgb color) {
  const float leftmost = rules_.gapWidth + kSideMargin;
  const auto step = static_cast<float>(field_.random().getRandomNumber(0, 26));
  // The draw is 0 to 25. At 0 the gap's left edge is 20 from the window's left side, at 25 its
  // right edge is 20 from the other.
  const float right = leftmost + (kWidth - kSideMargin - leftmost) * step / 25;
  const Rect gap{{right - rules_.gapWidth, y}, {rules_.gapWidth, rules_.barHeight}};

  const auto addBar = [&](float x, Barrier::State state, float capX) {
    add(field_.add<Barrier>({.at = Vec2{x, y}, .z = 1}, color, Size{kBarLength, rules_.barHeight}, state))
        .addCap({{capX, (rules_.barHeight - rules_.cap.height) / 2}, rules_.cap});
  };
  addBar(right, Barrier::State::Scoring, 0);
  // The left bar ends where the gap begins, so its cap sits at its far end.
  addBar(gap.left() - kBarLength, Barrier::State::Plain, kBarLength - rules_.cap.width);
  return gap;
}

void FallingRows::scroll(float speed) {
  shift({0, -speed});
  removeIf(isGone);
}

void FallingRows::scrollScenery(float speed) {
  skyLayer_.shift({0, -speed});
  // The clouds repeat after one window's height, so the jump back does not show.
  if (skyLayer_.y() <= -kHeight) skyLayer_.setY(0);
  // The ground stays just under the window, ready for the fall.
  ground_.setY(ground_.y() > -ground_.height() ? ground_.y() - speed : -ground_.height() / 2);
}

void FallingRows::raise(float way) {
  shift({0, way});
  skyLayer_.shift({0, way});
  ground_.shift({0, way});
}

}  // namespace tessaly

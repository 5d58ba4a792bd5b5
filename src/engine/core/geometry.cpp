/*
 * Works out vector lengths, rectangle overlaps and affine transforms without keeping any state.
 * Both ways back through a transform divide by its determinant, a d - b c, and treat exactly 0 as
 * collapsed.
 */
#include "engine/core/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tessaly {

float Vec2::length() const { return std::hypot(x, y); }

Vec2 Vec2::normalized() const {
  const float whole = length();
  return whole == 0 ? *this : *this * (1 / whole);
}

Rect Rect::intersection(const Rect& other) const {
  const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
  const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
  // Rectangles that are apart would give a negative width or height, which is raised to 0.
  return {low, {std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)}};
}

Affine Affine::scaleAndTurn(Scale scale, float degrees) {
  if (degrees == 0) return {.a = scale.x, .d = scale.y};
  const double radians = degrees * std::numbers::pi / 180;
  auto cosine = static_cast<float>(std::cos(radians));
  auto sine = static_cast<float>(std::sin(radians));
  // The cosine of 90 degrees comes out as a tiny number rather than 0. Rounded, a quarter turn at
  // scale 1 is exactly a 0, b -1, c 1, d 0 and takes (1, 0) to (0, -1).
  if (std::fmod(degrees, 90.0f) == 0) {
    cosine = std::round(cosine);
    sine = std::round(sine);
  }
  return {.a = cosine * scale.x, .b = -sine * scale.x, .c = sine * scale.y, .d = cosine * scale.y};
}

Vec2 Affine::unapply(Vec2 p) const {
  const float determinant = a * d - b * c;
  if (determinant == 0) return {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  const Vec2 q{p.x - tx, p.y - ty};
  return {(d * q.x - c * q.y) / determinant, (a * q.y - b * q.x) / determinant};
}

Affine Affine::inverse() const {
  const float determinant = a * d - b * c;
  if (determinant == 0) return {0, 0, 0, 0, 0, 0};
  // `turn` undoes the linear part only, so the shift must go through it too: for scale 2 and shift
  // 10, 30 goes back to 15 - 5 = 10.
  const Affine turn{d / determinant, -b / determinant, -c / determinant, a / determinant};
  const Vec2 shift = turn({tx, ty});
  return {turn.a, turn.b, turn.c, turn.d, -shift.x, -shift.y};
}

Rect Affine::bounds(Size size) const {
  const Vec2 across{a * size.width, b * size.width};
  const Vec2 up{c * size.height, d * size.height};
  // The corners lie at 0, `across`, `up` and their sum, so adding the negative parts gives the
  // lowest one. A 100 by 50 box turned by 90 degrees starts at (0, -100) and measures 50 by 100.
  return {{tx + std::min(0.0f, across.x) + std::min(0.0f, up.x), ty + std::min(0.0f, across.y) + std::min(0.0f, up.y)},
          {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

}  // namespace tessaly

/*
 * Splits a texture by whole rows so that a strip, with the row it shares at either end, fits
 * kMostPixelsATexture, and maps rows back to strips.
 */
#include "platform/pictures/strips.h"

#include <algorithm>
#include <cstdint>

#include "platform/pictures/limits.h"

namespace tessaly::picture {

Strips stripsOf(int width, int height) {
  if (std::int64_t{width} * height <= kMostPixelsATexture) return {.rows = height, .count = 1, .height = height};
  // With a row shared at each end: no strip is larger than the limit.
  const int rows = std::max(1, kMostPixelsATexture / std::max(1, width) - 2);
  // Rounded up: 250 rows in strips of 100 make 3.
  return {.rows = rows, .count = (height + rows - 1) / rows, .height = height};
}

std::array<int, 2> Strips::held(int k) const {
  if (count == 1) return {0, height};
  const int first = std::max(0, k * rows - 1);
  // With 100 rows a strip and a height of 250, strip 1 holds 102 rows from 99, and strip 2 holds
  // 51 from 199.
  return {first, std::min(height, (k + 1) * rows + 1) - first};
}

std::array<int, 2> Strips::drawing(int first, int end) const {
  const auto strip = [this](int row) { return std::clamp(row / std::max(1, rows), 0, count - 1); };
  return {strip(first), strip(end - 1)};
}

std::optional<int> Strips::holding(int first, int end) const {
  const auto [top, bottom] = drawing(first, end);
  return top == bottom ? std::optional(top) : std::nullopt;
}

}  // namespace tessaly::picture

#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/geometry.h"

namespace tessaly {

/// Where the game's picture lies on a surface of any shape: all of it, centred, on whole pixels, with bars beside it.
/// A side that would fall short of the surface by one pixel or less reaches it: a stretch that small cannot be seen,
/// and a bar of one pixel can.
class Viewport {
 public:
  explicit Viewport(Size surface)
      : scale_(std::min(surface.width / kWidth, surface.height / kHeight)),
        size_{reach(surface.width, kWidth * scale_), reach(surface.height, kHeight * scale_)},
        corner_{std::floor((surface.width - size_.width) / 2), std::floor((surface.height - size_.height) / 2)} {}

  /// Pixels to a design unit.
  float scale() const { return scale_; }
  Size size() const { return size_; }
  /// From design units to the surface's pixels, which count from the top left corner.
  Affine toPixels() const {
    return {size_.width / kWidth, 0, 0, -size_.height / kHeight, corner_.x, corner_.y + size_.height};
  }

 private:
  static float reach(float surface, float length) {
    const float rounded = std::round(length);
    return surface - rounded <= 1 ? std::floor(surface) : rounded;
  }

  float scale_;
  Size size_;
  Vec2 corner_;
};

}  // namespace tessaly

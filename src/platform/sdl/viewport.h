#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/geometry.h"

namespace tessaly {

/// Where the game's picture lies on a surface of any shape: all of it, centred, on whole pixels, with bars beside it.
class Viewport {
 public:
  explicit Viewport(Size surface)
      : scale_(std::min(surface.width / kWidth, surface.height / kHeight)),
        size_{std::round(kWidth * scale_), std::round(kHeight * scale_)},
        corner_{std::floor((surface.width - size_.width) / 2), std::floor((surface.height - size_.height) / 2)} {}

  /// Pixels to a design unit.
  float scale() const { return scale_; }
  Size size() const { return size_; }
  /// From design units to the surface's pixels, which count from the top left corner.
  Affine toPixels() const {
    return {size_.width / kWidth, 0, 0, -size_.height / kHeight, corner_.x, corner_.y + size_.height};
  }

 private:
  float scale_;
  Size size_;
  Vec2 corner_;
};

}  // namespace tessaly

#pragma once

#include <span>
#include <vector>

#include "platform/sdl/quad.h"

namespace tessaly {

/// Where one frame differs from the one before it: a few rectangles of pixels that hold every piece that changed,
/// came or went, both where it was and where it is. A piece that stayed is no damage even where it lies under or over
/// one that moved: redrawing the rectangles draws it again with everything else there.
class Damage {
 public:
  /// More rectangles than this are joined two at a time, where the box around them adds the fewest pixels.
  static constexpr std::size_t kMostRectangles = 8;

  Damage(std::span<const Piece> before, std::span<const Piece> after);

  const std::vector<SDL_Rect>& rectangles() const { return rectangles_; }

 private:
  void add(const SDL_Rect& box);
  /// Joins it with every rectangle it touches.
  void absorb(SDL_Rect box);

  std::vector<SDL_Rect> rectangles_;
};

}  // namespace tessaly

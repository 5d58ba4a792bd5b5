#pragma once

#include <SDL_rect.h>

#include <optional>
#include <vector>

namespace tessaly {

/// The pixels that opaque rectangles drawn later will paint over, for skipping what they hide. It keeps the largest
/// few, and gives up on a rectangle that they would cut into many pieces: anything it cannot tell is drawn.
class Cover {
 public:
  static constexpr std::size_t kMostRectangles = 8;

  void add(const SDL_Rect& opaque);
  bool hides(const SDL_Rect& box) const;
  /// What shows of `box`, in a few rectangles: none where it is hidden, and nothing at all where it cannot tell.
  std::optional<std::vector<SDL_Rect>> showing(const SDL_Rect& box) const;

 private:
  std::vector<SDL_Rect> rectangles_;
};

}  // namespace tessaly

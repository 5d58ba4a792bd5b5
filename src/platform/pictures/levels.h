// A picture as the game puts it on the renderer: itself and its halves, the colours of its clear pixels bled from their
// neighbours, laid out in the textures that hold them and in the renderer's pixel format. The baker makes it from each
// picture, and the game makes the same of any other picture it reads.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <stop_token>
#include <vector>

#include "platform/pictures/limits.h"

namespace tessaly::picture {

/// A rectangle of pixels, laid out as `SDL_Rect` is.
struct Box {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  friend bool operator==(const Box&, const Box&) = default;
};

/// 32-bit pixels, alpha highest, colours not premultiplied (`SDL_PIXELFORMAT_ARGB8888` on this machine's byte order),
/// in rows of `width` without padding.
struct Pixels {
  Pixels() = default;
  /// Not cleared.
  Pixels(int width, int height);
  std::uint32_t* row(int y) { return values.get() + static_cast<std::ptrdiff_t>(y) * width; }
  const std::uint32_t* row(int y) const { return values.get() + static_cast<std::ptrdiff_t>(y) * width; }
  std::size_t bytes() const { return static_cast<std::size_t>(width) * height * sizeof(std::uint32_t); }

  int width = 0;
  int height = 0;
  std::unique_ptr<std::uint32_t[]> values;
};

struct Level {
  int texture = 0;  ///< Which of the picture's textures holds it.
  Box at;           ///< Where it lies in that texture.
  /// The pixels that are not clear, and one more all round, which filtering may still reach, within the level; empty
  /// where all are clear. Drawing only these looks the same.
  Box inked;
};

/// A picture ready for the renderer. Each of `textures` becomes one texture, and may be let go of once it has.
struct Levels {
  std::vector<Pixels> textures;
  std::vector<Level> levels;  ///< The picture itself first; none if it could not be read.
  bool opaque = false;
};

/// Where each level of a picture of this size lies, and the sides of the textures that hold them, as
/// `Levels::textures` has them. A small picture has its halves in a column beside it, each with a pixel of its edges
/// around it.
struct Layout {
  std::vector<Level> levels;  ///< With no inked boxes.
  std::vector<std::array<int, 2>> textures;
};
Layout layOut(int width, int height);

/// Its halves made, the colours of clear pixels bled and the levels laid out. No levels once `stop` is asked for.
Levels levelsOf(Pixels picture, const std::stop_token& stop = {});

}  // namespace tessaly::picture

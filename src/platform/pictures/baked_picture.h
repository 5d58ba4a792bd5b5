// A picture as the game puts it on the renderer: itself and its halves, the colours of its clear pixels bled from their
// neighbours, laid out in the textures that hold them and in the renderer's pixel format. The baker makes it from each
// picture and writes it compressed; the game reads that back on a worker, and makes the same of any other picture.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/pictures/limits.h"

namespace tessaly::picture {

/// How a texture of some sides goes to the renderer: in `count` strips of `rows` rows, the last perhaps fewer. Strip k
/// is drawn for the rows from k * `rows` to (k + 1) * `rows`, and holds one more beyond each of them that it shares
/// with its neighbour, which filtering reaches.
struct Strips {
  int rows = 0;
  int count = 1;
  int height = 0;  ///< Of the whole texture.

  /// The first row that strip `k` holds, and how many.
  std::array<int, 2> held(int k) const;
  /// The strip whose rows take in all from `first` to before `end`, with the rows beyond them that filtering reaches;
  /// none if they cross from one strip to the next.
  std::optional<int> holding(int first, int end) const;
};
Strips stripsOf(int width, int height);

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

/// The sides of the textures that a picture of this size takes, as `Levels::textures` has them.
std::vector<std::array<int, 2>> textureSidesOf(int width, int height);

/// Its halves made, the colours of clear pixels bled and the levels laid out. No levels once `stop` is asked for.
Levels levelsOf(Pixels picture, const std::stop_token& stop = {});

/// What a baked picture file says of its picture, from its header alone.
struct BakedHeader {
  int width = 0;
  int height = 0;
};

/// The file that the baker writes, compressed at `effort` (1 to 22).
std::string bakedFileOf(const Levels& levels, int effort);
/// Whether the file starts as a baked picture does.
bool looksBaked(std::FILE& file);
/// Nothing unless the header is sound and the file is as long as the header says: never more nor less. Leaves the file
/// anywhere.
std::optional<BakedHeader> readBakedHeader(std::FILE& file);
/// No levels if the file is not whole and sound, or decompresses to more or fewer pixels than its header says, or once
/// `stop` is asked for. Throws nothing; reads the file a block at a time.
Levels readBaked(std::FILE& file, const std::stop_token& stop = {});

}  // namespace tessaly::picture

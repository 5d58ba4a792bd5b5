// Reading PNG and JPEG files.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "platform/sdl/handles.h"

namespace tessaly {

/// Reads the header only, as the decoder of its kind does. Nothing if the file is absent, cut short, of another kind
/// or too large to decode.
std::optional<Size> readPictureSize(const std::string& path);

/// How many levels a picture may have: itself and its halves.
inline constexpr std::size_t kMostLevels = 5;

struct DecodedPicture {
  /// The picture, then those of its ever smaller halves made so far: a filter that looks at four pixels cannot shrink
  /// by more than two. A level's surface may have gone to a texture.
  std::vector<OwnedSurface> levels;
  /// Of each level, the pixels that are not clear, and one more all round, which filtering may still reach; empty
  /// where all are clear. Drawing only these looks the same.
  std::vector<SDL_Rect> inked;
  bool opaque = false;
};

/// No levels if the file is broken, or if `readPictureSize` gives nothing; else the picture, and all its halves where
/// `withHalves`. Safe on any thread.
DecodedPicture decodePicture(const std::string& path, bool withHalves = true);

}  // namespace tessaly

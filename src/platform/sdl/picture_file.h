// Reading PNG and JPEG files.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "platform/sdl/handles.h"

namespace tessaly {

/// Reads the header only. Nothing if the file is absent, cut short or of another kind.
std::optional<Size> readPictureSize(const std::string& path);

struct DecodedPicture {
  /// The picture, then ever smaller halves of it: a filter that looks at four pixels cannot shrink by more than two.
  std::vector<OwnedSurface> levels;
  bool opaque = false;
};

/// No levels if the file is broken. Safe on any thread.
DecodedPicture decodePicture(const std::string& path);

}  // namespace tessaly

#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ports/graphics.h"

namespace tessaly {

/// A picture file, or a frame of a sheet: `"coin.png"`, `PictureName{"helpFinger.png", "helpFingers.plist"}`.
struct PictureName {
  template <std::convertible_to<std::string_view> Name>
  PictureName(const Name& file, std::string_view inSheet = {})  // NOLINT(google-explicit-constructor)
      : name(file), sheet(inSheet) {}

  std::string name;
  std::string sheet;
};

/// A part of a texture. Without a texture, where the picture is missing, it has no size and draws nothing.
struct Picture {
  std::string name;
  std::optional<Texture> texture;
  Rect source;  ///< In the texture's pixels, from its top left corner.
};

}  // namespace tessaly

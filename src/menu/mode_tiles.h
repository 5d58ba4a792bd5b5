// The catalogue of the game: the tiles of the mode pages.
#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "menu/families.h"

namespace tessaly {

struct TileFace {
  /// An accent tile takes a new bright colour whenever its page is turned to.
  enum class Style { Plain, Pictured, Tinted, Accent };

  constexpr bool isPlain() const { return style == Style::Plain; }

  Style style = Style::Plain;
  Rgb color = kWhite;  ///< Under the picture or the tinted base.
  std::string_view picture;
  Rgb tint;
};

enum class TileFlag { None, Hot };

struct ModeTile {
  Text name;
  float fontSize;  ///< Of the English name, chosen to fit.
  std::variant<Destination, FamilyId> opens;
  TileFace face;
  TileFlag flag = TileFlag::None;
};

/// Page by page, each in reading order.
std::span<const ModeTile> modeTiles();

}  // namespace tessaly

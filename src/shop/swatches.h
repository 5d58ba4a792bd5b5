// The colours on offer, as the cells of the colour screen's two lists.
#pragma once

#include "engine/nodes/sprite.h"
#include "services/tile_colors.h"

namespace tessaly {

inline constexpr std::string_view kSwatchSheet = "tileColors.plist";

/// The colours of one `ColorMode`, and where their list lies.
struct SwatchRow {
  ColorMode mode;
  int count;
  float cellWidth;
  float y;
  float markerX;
  int (*colorNumOf)(int index);
  Sprite& (*addSwatch)(Node& cell, int colorNum);
};

extern const SwatchRow kFamilySwatches;
/// A random colour, the default, and then every fixed colour.
extern const SwatchRow kFixedSwatches;

}  // namespace tessaly

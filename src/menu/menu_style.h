// The grid, the colours and the pictures that the menu's pages share.
#pragma once

#include <string_view>

#include "engine/content/picture.h"
#include "engine/core/color.h"
#include "engine/scene/actions.h"

namespace tessaly {

inline constexpr int kTileColumns = 4;
/// The window is one row higher than the tiles of a page: the lowest leads from page to page.
inline constexpr int kTileRows = 6;
inline constexpr float kMenuTileWidth = kWidth / kTileColumns;
inline constexpr float kMenuTileHeight = kHeight / (kTileRows + 1);
inline constexpr Size kMenuTile{kMenuTileWidth, kMenuTileHeight};

inline constexpr Rgb kMenuGrey{200, 200, 200};
inline constexpr Rgb kMenuOrange{233, 110, 27};

inline PictureName menuFrame(std::string_view name) { return {name, "startLayerRes.plist"}; }

/// The name of whatever starts a game breathes gently.
inline ActionPtr namePulse() { return pulse(0.6s, 1.05f); }

}  // namespace tessaly

// What all tile boards are made of.
#pragma once

#include "engine/content/picture.h"
#include "engine/nodes/label.h"
#include "engine/nodes/layer.h"
#include "play/boards/tile_field.h"
#include "services/color_manage.h"

namespace tessaly {

/// A cell of the four-column board, which is the size that skins and covers are drawn for.
inline constexpr Size kStandardCell{kWidth / 4, kHeight / 4};
inline constexpr Rgb kStartBarYellow{255, 255, 0};
inline constexpr Rgb kStartBarGold{230, 210, 0};
inline constexpr Rgb kErrorRed{229, 50, 50};
inline constexpr std::uint8_t kTappedOpacity = 60;
inline constexpr int kGridDepth = 6;
/// The lines of the grid and of the rows: thin, black and faint.
inline constexpr float kGridLineWidth = ColorManage::tileBorderWidth;
inline constexpr Rgba kGridLineColor{kBlack, ColorManage::tileBorderAlpha};

/// Lays a picture of one standard cell over the whole of `tile`.
Node& addFacing(Node& tile, const Picture& picture);

/// Lines between the columns of a board that is `columns` cells wide, from its bottom to far above the window.
void addColumnLines(Node& board, int columns, float cellWidth, int z = kGridDepth);
/// Lines between the lanes of a board that runs sideways, `lanes` cells high, from its left to far beyond the window.
void addLaneLines(Node& board, int lanes, float laneHeight, int z = kGridDepth);
/// A line of the grid along `y`.
Node& addRowLine(Node& parent, float left, float y, float width);
/// A line of the grid along `x`.
Node& addColumnLine(Node& parent, float x, float bottom, float height);

/// The pulsing word on the first tile.
struct StartLabel {
  Text text{"Start", "开始"};
  float size = 50;
  int tag = 22;
};
Label& addStartLabel(Node& board, Vec2 at, const StartLabel& look = {});

/// The left edge of the column that holds `x`; a line between two belongs to the left one.
float columnEdgeAt(float x, int columns, float cellWidth);
/// Blinks a red cell where a touch went wrong.
Node& addErrorTile(Node& board, const Rect& cell);
/// Blinks whatever has ended the game.
void blinkFatal(Node& node);

}  // namespace tessaly

/*
 * Builds the small parts of a tile board as child nodes: faces, grid lines, the start word and the
 * error cell. A face carries kFaceTag, by which a later tap finds it and takes it off. The two
 * shared looks hold no state, so one object of each can serve several boards.
 */
#include "play/boards/tile.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/sprite.h"
#include "engine/scene/actions.h"
#include "services/house_style.h"

namespace tessaly {

void TileLook::face(ColorLayer& tile, const Picture& skin, float turn) const {
  Node& facing = addFacing(tile, skin);
  facing.setTag(kFaceTag);
  facing.setRotation(turn);
}

void TileLook::tap(ColorLayer& tile) const {
  tile.setOpacity(kTappedOpacity);
  // A tile without a face gives null here and only dims.
  if (Node* facing = faceOf(tile)) facing->remove();
}

Node* TileLook::faceOf(const Node& tile) { return tile.childByTag(kFaceTag); }

const TileLook& playerTiles() {
  static const TileLook look;
  return look;
}

const TileLook& bareTiles() {
  // The inherited tapAt forwards to tap, so this one override also covers boards that report the
  // touch point.
  struct Bare final : TileLook {
    void tap(ColorLayer& tile) const override {
      tile.setOpacity(kTappedOpacity);
      tile.removeAllChildren();
    }
  };
  static const Bare look;
  return look;
}

Node& addFacing(Node& tile, const Picture& picture) {
  // The two axes scale apart: a tile kWidth / 5 wide and kHeight / 4 high gives 0.8 by 1.
  const Scale toFit{tile.width() / kStandardCell.width, tile.height() / kStandardCell.height};
  return tile.add<Sprite>({.at = tile.size().center(), .z = 1, .scale = toFit}, picture);
}

void addColumnLines(Node& board, int columns, float cellWidth, int z) {
  // Inner boundaries only: four columns get three lines, one column none. Taking off half the line
  // width centres each line on its boundary.
  for (int line = 1; line < columns; ++line) {
    board.add<ColorLayer>({.at = Vec2{static_cast<float>(line) * cellWidth - kGridLineWidth / 2, 0}, .z = z},
                          kGridLineColor, Size{kGridLineWidth, 14 * kHeight});
  }
}

void addLaneLines(Node& board, int lanes, float laneHeight, int z) {
  for (int line = 1; line < lanes; ++line) {
    board.add<ColorLayer>({.at = Vec2{0, static_cast<float>(line) * laneHeight - kGridLineWidth / 2}, .z = z},
                          kGridLineColor, Size{14 * kWidth, kGridLineWidth});
  }
}

Node& addColumnLine(Node& parent, float x, float bottom, float height) {
  return parent.add<ColorLayer>({.at = Vec2{x - kGridLineWidth / 2, bottom}, .z = kGridDepth}, kGridLineColor,
                                Size{kGridLineWidth, height});
}

Node& addRowLine(Node& parent, float left, float y, float width) {
  return parent.add<ColorLayer>({.at = Vec2{left, y - kGridLineWidth / 2}, .z = kGridDepth}, kGridLineColor,
                                Size{width, kGridLineWidth});
}

Label& addStartLabel(Node& board, Vec2 at, const StartLabel& look) {
  auto& label = board.add<Label>({.at = at, .z = 10, .tag = look.tag}, board.tr(look.text), arial(look.size));
  label.run(pulse(0.6s, 1.08f));
  return label;
}

float columnEdgeAt(float x, int columns, float cellWidth) {
  // With four columns of 80, x = 160 gives column 1 and returns 80, while 161 returns 160. The
  // clamp lifts x = 0 from column -1 to 0 and keeps x beyond the board in the last column; it
  // needs at least one column.
  return std::clamp(std::ceil(x / cellWidth) - 1, 0.0f, static_cast<float>(columns - 1)) * cellWidth;
}

Node& addErrorTile(Node& board, const Rect& cell) {
  auto& errorTile = board.add<ColorLayer>({.at = cell.origin, .z = 1}, kErrorRed, cell.size);
  errorTile.run(blink(1.5s, 5));
  return errorTile;
}

void blinkFatal(Node& node) { node.run(blink(1.2s, 8)); }

}  // namespace tessaly

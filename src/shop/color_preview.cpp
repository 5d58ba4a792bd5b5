/*
 * Slides six tiles, one to a row, down a board four rows high. Each tick moves them all, and once
 * the lowest has left the view a new one joins on top. The deque runs by height, so its front is
 * the next to leave. ColorManage must know a new choice before updateColors asks it for colours.
 */
#include "shop/color_preview.h"

namespace tessaly {
namespace {

constexpr int kColumns = 4;
constexpr int kRowsInView = 4;
constexpr int kRows = 6;
constexpr float kSpeed = 12;

constexpr float kLineWidth = ColorManage::tileBorderWidth;
constexpr Rgba kLineColor{kBlack, ColorManage::tileBorderAlpha};

}  // namespace

ColorPreview::ColorPreview(Context& context, ColorManage& colors)
    : Sprite(context, "colorSelectScreen.png"), colors_(colors), tileSize_{width() / kColumns, height() / kRowsInView} {
  CreateTiles();
  everyTick(&ColorPreview::AutoMoved);
}

void ColorPreview::updateColors() {
  for (Node* tile : tiles_) tile->setColor(colors_.nextTileColor());
}

void ColorPreview::CreateTiles() {
  for (int column = 1; column < kColumns; ++column) {
    add<ColorLayer>({.at = Vec2{static_cast<float>(column) * tileSize_.width - kLineWidth / 2, 0}, .z = 8}, kLineColor,
                    Size{kLineWidth, height()});
  }
  for (int row = 0; row < kRows; ++row) addTile(static_cast<float>(row) * tileSize_.height);
}

void ColorPreview::addTile(float y) {
  const float x = static_cast<float>(random().getRandomNumber(0, kColumns)) * tileSize_.width;
  auto& tile = add<ColorLayer>({.at = Vec2{x, y}, .z = 1, .tag = 0}, colors_.nextTileColor(), tileSize_);
  // The row's line, stretched so that it crosses the board from any column.
  tile.add<ColorLayer>({.at = Vec2{-tileSize_.width - kLineWidth / 2, 0}, .z = 1, .scale = Scale{10, 1}}, kLineColor,
                       Size{width(), kLineWidth});
  tiles_.push_back(&tile);
}

void ColorPreview::AutoMoved() {
  for (Node* tile : tiles_) tile->shift({0, -kSpeed});
  Node& lowest = *tiles_.front();
  if (lowest.y() > -tileSize_.height) return;
  // Placed from the leaving tile, so a tick's overshoot is kept and the rows stay flush: with tile
  // height h and the lowest at -h - 5, the top one is at 4h - 5 and the new one goes to 5h - 5.
  addTile(lowest.y() + kRows * tileSize_.height);
  tiles_.pop_front();
  lowest.remove();
}

}  // namespace tessaly

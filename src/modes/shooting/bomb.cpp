/*
 * Turns some tiles of the fire stream into bombs and gives them their own outcome when hit or when
 * they leave. onTileMade sets the Bomb state, and the other two hooks test it and pass ordinary
 * tiles on to FireMode.
 */
#include "modes/shooting/bomb.h"

namespace tessaly {

ModeTraits Mode25::traits() const {
  return fireTraits("bomb", "Mode25", Caption{.text = {"BOMB", "炸弹"}, .offset = {{0.45f, 0.6f}, {0.5f, 0.64f}}},
                    {"Shoot them all, be careful of the BOMB.", "消灭所有块儿，小心炸弹！"}, {32, 35});
}

void Mode25::onTileMade(ColorLayer& tile, int row) {
  const int columns = board().columns();
  const auto column = static_cast<int>(tile.x() / board().cell().width);
  // With six columns these are 0, 1, 4 and 5.
  const bool isOuter = column <= 1 || column >= columns - 2;
  if (row <= board().startingRows() || !isOuter || random().getRandomNumber(0, 10) != 0) return;
  StreamBoard::setState(tile, TileState::Bomb);
  tile.setColor(kRed);
  // The tile's ordinary face gives way to the bomb picture.
  if (Node* face = TileLook::faceOf(tile)) face->remove();
  const float scale = 4.0f / static_cast<float>(columns);
  tile.add<Sprite>({.at = tile.size().center(), .z = 1, .scale = scale, .opacity = 50, .tag = 10}, "sp_bomb.png");
}

bool Mode25::onHit(ColorLayer& tile) {
  if (!StreamBoard::is(tile, TileState::Bomb)) return FireMode::onHit(tile);
  if (end(1.6s)) {
    scorePlate->setVisible(false);
    board().steadyLineOf(tile, {.color = {kBlack, 150}, .width = 1});
    blinkFatal(tile);
  }
  return false;
}

StreamMode::Fate Mode25::onTileLeft(ColorLayer& tile) {
  // Renewed directly, so a bomb left alone skips the base's handling of leaving tiles.
  return StreamBoard::is(tile, TileState::Bomb) ? Fate::Renew : FireMode::onTileLeft(tile);
}

}  // namespace tessaly

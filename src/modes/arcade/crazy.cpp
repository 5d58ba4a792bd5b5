/*
 * Strews bombs among the tiles of the stream: onTileMade marks and repaints a tile, and the two
 * handlers below act on that mark, leaving unmarked tiles to StreamMode.
 */
#include "modes/arcade/crazy.h"

namespace tessaly {
ModeTraits Mode5::traits() const {
  return {
      .title = {"Crazy Mode", "惊险模式"},
      .playCounter = "crazy",
      .best = Record::highestScore("bestNumMode5"),
      .help =
          Help{.beginnerKey = "beginnerMode5",
               .hint = {"Do not miss one tile, watch out for the red one.", "不要漏掉任何一个彩块，小心危险的红块儿."},
               .hintSize = {29, 34}},
  };
}

void Mode5::onTileMade(ColorLayer& tile, int row) {
  // The starting rows hold their bomb at firstBombRow_, between 2 and 4, so the very first tile is
  // not one; later rows draw a chance of their own.
  const bool isBomb = row <= board().startingRows() ? row == firstBombRow_ : random().getRandomNumber(0, 10) == 9;
  if (!isBomb) return;
  StreamBoard::setState(tile, TileState::Bomb);
  tile.setColor(kRed);
  TileLook::faceOf(tile)->remove();
  tile.add<Sprite>({.at = tile.size().center(), .z = 1, .opacity = 50, .tag = 10}, "sp_bomb.png");
}

StreamMode::Reach Mode5::onTileTouched(ColorLayer& tile, Vec2 at) {
  if (!StreamBoard::is(tile, TileState::Bomb) || !board().isInside(tile, at))
    return StreamMode::onTileTouched(tile, at);
  end(1.6s);
  scorePlate->setVisible(false);
  board().steadyLineOf(tile);
  blinkFatal(tile);
  return Reach::Stop;
}

StreamMode::Fate Mode5::onTileLeft(ColorLayer& tile) {
  // Renew lets an untouched bomb pass, where a missed tile would end the game.
  return StreamBoard::is(tile, TileState::Bomb) ? Fate::Renew : StreamMode::onTileLeft(tile);
}

}  // namespace tessaly

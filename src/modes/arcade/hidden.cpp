/*
 * Hides the tiles by opacity alone: they stay on the board, take taps as usual and are shown again
 * if missed.
 */
#include "modes/arcade/hidden.h"

#include <array>

#include "engine/scene/actions.h"

namespace tessaly {

ModeTraits Mode52::traits() const {
  return {
      .title = {"Hidden Mode", "隐身模式"},
      .playCounter = "hidden",
      .best = Record::highestScore("bestNumMode52"),
      .help = Help{.beginnerKey = "beginnerMode52",
                   .hint = {"Get more tiles as soon as possible.", "尽可能快的获取更多块儿."}},
      .exits = {.returnPage = MenuPage::Third},
  };
}

void Mode52::onTileMade(ColorLayer& tile, int row) {
  constexpr std::array<std::uint8_t, 6> kStartingOpacities{255, 150, 80, 50, 40, 30};
  for (Node* part : {static_cast<Node*>(&tile), TileLook::faceOf(tile)}) {
    if (row <= board().startingRows()) {
      // Rows count from 1, hence row - 1: the third row starts at 80. The table has six entries,
      // and at() throws beyond them.
      part->setOpacity(kStartingOpacities.at(static_cast<std::size_t>(row - 1)));
    } else {
      part->run(fadeOut(0.95s));
    }
  }
}

void Mode52::Moved(ColorLayer& tile) {
  tile.setOpacity(5);
  StreamMode::Moved(tile);
}

StreamMode::Fate Mode52::onTileLeft(ColorLayer& tile) {
  // A missed tile is made visible so that the player sees where it was.
  if (!board().isTapped(tile)) tile.setOpacity(255);
  return StreamMode::onTileLeft(tile);
}

}  // namespace tessaly

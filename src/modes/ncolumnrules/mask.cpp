#include "modes/ncolumnrules/mask.h"

#include "engine/scene/actions.h"
#include "play/families/grid_rules.h"

namespace tessaly {
namespace {

constexpr int kCoverTag = 222;

}  // namespace

ModeTraits Mode74::traits() const {
  return {
      .title = {"Mask Mode", "神秘模式"},
      .best = Record::highestScore(columns_.key("bestNumMode74")),
      .help = gridHelp(columns_.key("beginnerMode74")),
      .exits = {.returnPage = MenuPage::Third, .retry = Exits::kInstantRetry},
  };
}

StreamBoard::Rules Mode74::boardRules() const { return StreamBoard::gridRules(columns_.value(), 14, 0.005f); }

// The top row of the board is covered, and then one row in every N + 3: never more than one at a time.
void Mode74::onTileMade(ColorLayer& tile, int row) {
  const int firstRows = board().startingRows();
  if (row < firstRows || (row > firstRows && (row - firstRows) % (board().columns() + 3) != 0)) return;
  StreamBoard::setState(tile, TileState::Marked);
  // As wide as the row from whichever column, as a tile's line is.
  tile.add<ColorLayer>({.at = Vec2{-kWidth, 0}, .z = 1, .scale = Scale{10, 1}, .tag = kCoverTag}, tile.color(),
                       Size{kWidth, tile.height()});
  coverFading_ = false;
}

// A cover that was tapped through early stays.
void Mode74::Mask() {
  for (ColorLayer* tile : board().tiles()) {
    if (!StreamBoard::is(*tile, TileState::Marked) || tile->y() > 2 * kHeight / 3 || coverFading_) continue;
    coverFading_ = true;
    tile->childByTag(kCoverTag)->run(fadeOut(0.5s));
  }
}

}  // namespace tessaly

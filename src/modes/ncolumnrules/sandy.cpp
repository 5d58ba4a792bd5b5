#include "modes/ncolumnrules/sandy.h"

#include "play/effects/sand_cloud.h"
#include "play/families/grid_rules.h"

namespace tessaly {

ModeTraits Mode59::traits() const {
  return {
      .title = {"Sandy Mode", "飞沙模式"},
      .playCounter = "sandy",
      .best = Record::highestScore(columns_.key("bestNumMode59")),
      .help = gridHelp(columns_.key("beginnerMode59")),
      .exits = {.returnPage = MenuPage::Third, .retry = Exits::kInstantRetry},
  };
}

Parts Mode59::parts() const { return {SandCloud::Rules{}}; }

StreamBoard::Rules Mode59::boardRules() const {
  const int n = columns_.value();
  return StreamBoard::gridRules(n, static_cast<float>(24 - 2 * n), 0.005f);
}

StreamMode::Reach Mode59::onTileTouched(ColorLayer& tile, Vec2 at) {
  return board().isUntapped(tile) ? StreamMode::onTileTouched(tile, at) : coins_.touch(tile);
}

void Mode59::Moved(ColorLayer& tile) {
  coins_.draw(tile, random());
  StreamMode::Moved(tile);
}

StreamMode::Fate Mode59::onTileLeft(ColorLayer& tile) {
  return CoinTiles::hasCoin(tile) ? Fate::Renew : StreamMode::onTileLeft(tile);
}

void Mode59::Win() {
  showResult({.ending = ending(), .color = {217, 131, 93}, .score = score, .diamonds = coins_.collected()});
}

}  // namespace tessaly

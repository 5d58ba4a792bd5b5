/*
 * Describes a coin stream under a sand cloud with default rules; CoinStream does the rest.
 */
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
  // Wider boards get a lower speed: 4 columns give 24 - 8 = 16, and 10 give 4.
  return StreamBoard::gridRules(n, static_cast<float>(24 - 2 * n), 0.005f);
}

}  // namespace tessaly

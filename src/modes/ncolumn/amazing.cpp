/*
 * Sets up a stream board whose size comes from a stored choice, which also gives each grid its own
 * record and help key.
 */
#include "modes/ncolumn/amazing.h"

#include "play/families/grid_rules.h"

namespace tessaly {

ModeTraits Mode10::traits() const {
  return {
      .title = {"Amazing Mode", "地狱模式"},
      .caption = gridCaption(columns_.value()),
      .playCounter = columns_.key("amazing"),
      .best = Record::highestScore(columns_.key("bestNumMode10")),
      .help = gridHelp(columns_.key("beginnerMode10")),
      .exits = {.retry = Exits::kInstantRetry},
  };
}

StreamBoard::Rules Mode10::boardRules() const {
  // The clamp to 2 to 10 columns keeps the second value between 23 and 7.
  return StreamBoard::gridRules(columns_.value(), static_cast<float>(27 - 2 * columns_.value()), 0.005f);
}

}  // namespace tessaly

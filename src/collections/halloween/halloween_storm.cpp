/*
 * Builds the traits of Halloween Storm, with record and hint keys taken from the stored sub-mode.
 */
#include "collections/halloween/halloween_storm.h"

namespace tessaly {

ModeTraits HMode6::traits() const {
  const SubModeChoice subMode(settings(), "modeNumStormH", 1);
  ModeTraits traits = halloweenTraits(Mode32::traits(), Record::highestScore(subMode.key("bestNumHMode6")),
                                      subMode.key("beginnerHMode6"));
  // This must follow `halloweenTraits`, which clears `thanks`.
  traits.thanks = Thanks{.key = "isThanksHMode6", .style = Thanks::Style::KeyOnly};
  return traits;
}

}  // namespace tessaly

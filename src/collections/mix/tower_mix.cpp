#include "collections/mix/tower_mix.h"

#include "collections/mix/mix_frame.h"

namespace tessaly {

ModeTraits MixMode8::traits() const {
  ModeTraits traits = Mode38::traits();
  traits.playCounter.clear();
  traits.best = Record::highestScore("bestNumMixMode8");
  traits.help->beginnerKey = "beginnerMixMode8";
  traits.help->shown = Help::FirstBuilds{"playNumberMixMode8", 8};
  traits.thanks = Thanks{.key = "isThanksMixMode8"};
  traits.exits = kMixExits;
  return traits;
}

// The missed brick takes the night away at once, a blink under way or to come included.
Parts MixMode8::parts() const { return {mixDarkness(), kMixDarknessWarning}; }

Dress MixMode8::dress() const { return mixDress(ScreenId::Mix8); }

}  // namespace tessaly

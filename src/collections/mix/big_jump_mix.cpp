#include "collections/mix/big_jump_mix.h"

#include "collections/mix/mix_frame.h"

namespace tessaly {

ModeTraits MixMode9::traits() const {
  ModeTraits traits = Mode37::traits();
  traits.caption.reset();
  traits.playCounter.clear();
  traits.best = Record::highestScore("bestNumMixMode9_1");
  traits.help->beginnerKey = "beginnerMixMode9_1";
  traits.help->shown = Help::FirstBuilds{"playNumberMixMode9_1", 0};
  traits.thanks = Thanks{.key = "isThanksMixMode9_1", .style = Thanks::Style::KeyOnly};
  traits.exits = kMixExits;
  return traits;
}

// The night's first fall comes five seconds after the screen opens, over the squares and under the score.
Parts MixMode9::parts() const { return {mixDarkness(), kMixDarknessWarning}; }

Dress MixMode9::dress() const {
  Dress dress = mixDress(ScreenId::Mix9);
  dress.titleBadge = Caption{.text = {"SINGLE", "独行"}};
  return dress;
}

}  // namespace tessaly

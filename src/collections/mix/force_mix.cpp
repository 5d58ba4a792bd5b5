#include "collections/mix/force_mix.h"

#include "collections/mix/mix_frame.h"

namespace tessaly {

// Its unseen title is Flappy's.
ModeTraits MixMode6::traits() const {
  ModeTraits traits = Mode26::traits();
  traits.title = {"Flappy Mode", "贱鸟模式"};
  traits.playCounter.clear();
  traits.best = Record::highestScore("bestNumMixMode6");
  traits.help->beginnerKey = "beginnerMixMode6";
  traits.thanks = Thanks{.key = "isThanksMixMode6", .size = 32, .delay = 0.4s};
  traits.exits = kMixExits;
  traits.payout = Payout::Badge;
  return traits;
}

// A night under way when the run ends runs its course under the panel.
Parts MixMode6::parts() const {
  Darkness::Rules night = mixDarkness();
  night.liftsAtEnd = false;
  return {night, kMixDarknessWarning};
}

Dress MixMode6::dress() const { return mixDress(ScreenId::Mix6); }

void MixMode6::GameOver2() { showPairs({0, 198, 234}, score); }

}  // namespace tessaly

/*
 * Turns Doodle into a mix by editing the traits its base class builds, and pays out diamonds by
 * score.
 */
#include "collections/mix/doodle_mix.h"

namespace tessaly {

ModeTraits MixMode7::traits() const {
  ModeTraits traits = Mode36::traits();
  traits.caption.reset();
  traits.playCounter.clear();
  traits.best = Record::highestScore("bestNumMixMode7_3");
  traits.help->beginnerKey = "beginnerMixMode7_3";
  traits.help->shown = Help::FirstBuilds{"playNumberMixMode7_3", 5};
  traits.thanks->key = "isThanksMixMode7_3";
  traits.exits = kMixExits;
  return traits;
}

// Eight points earn one diamond: a score of 16 gives 2.
void MixMode7::GameOver() { showResult({.color = {203, 178, 150}, .score = score, .diamonds = score / 8}); }

}  // namespace tessaly

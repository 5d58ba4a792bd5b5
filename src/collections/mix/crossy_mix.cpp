#include "collections/mix/crossy_mix.h"

namespace tessaly {

ModeTraits MixMode10::traits() const {
  ModeTraits traits = Mode50::traits();
  traits.playCounter.clear();
  traits.best = Record::highestScore("bestNumMixMode10_1");
  traits.help->beginnerKey = "beginnerMixMode10_1";
  traits.help->outlastsStart = true;
  traits.thanks = Thanks{.key = "isThanksMixMode10", .style = Thanks::Style::KeyOnly};
  traits.exits = {kMixExits.returnPage, Exits::kInstantRetry, kMixExits.home};
  return traits;
}

// The first night falls five seconds after the screen opens, over the road and under the score; the crash lifts it.
Parts MixMode10::parts() const { return {mixDarkness(), kMixDarknessWarning}; }

}  // namespace tessaly

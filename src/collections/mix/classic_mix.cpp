#include "collections/mix/classic_mix.h"

#include "collections/mix/mix_frame.h"
#include "play/effects/quake.h"

namespace tessaly {

ModeTraits MixMode1::traits() const {
  return {
      .title = {"Classic Mode", "经典模式"},
      .best = Record::lowestTime("bestTimeMixMode1_2"),
      .help = Help{.beginnerKey = "beginnerMixMode1_2",
                   .shown = Help::Never{},
                   .title = {"Tessaly", "泰萨丽"},
                   .titleSize = 56,
                   .hint = {"Get 50 tiles as soon as possible.", "用最快速度完成50个彩块儿."}},
      .exits = kMixExits,
      .payout = Payout::Badge,
  };
}

// Night falls a second after the first tap, the first quake comes two seconds later, and both every four seconds.
// A night under way when the run ends runs its course under the panel.
Parts MixMode1::parts() const {
  return {Darkness::Rules{.period = 4s, .first = 1s, .dusk = 1s, .onBoard = true, .liftsAtEnd = false},
          Quake::Rules{.strength = 50, .every = 4s, .first = 3s}};
}

Dress MixMode1::dress() const { return mixDress(ScreenId::Mix1); }

Rgb MixMode1::winColor() { return drawMixColor(context()); }

}  // namespace tessaly

/*
 * Describes a wave of tiles under a blizzard, put together from three effects: the blizzard with
 * its default rules, a delayed warning and an icing that recurs. The course of play is left to
 * WaveMode.
 */
#include "modes/ncolumn/storm.h"

#include "play/effects/blizzard.h"
#include "play/effects/icing.h"
#include "play/effects/warning_label.h"

namespace tessaly {

ModeTraits Mode32::traits() const {
  // Needed only for the record and beginner keys; the thanks key is a fixed string, the same in
  // every sub-mode.
  const SubModeChoice subMode(settings(), "modeNumStorm", 1);
  return {
      .title = {"Storm Mode", "暴雪模式"},
      .playCounter = "storm",
      .best = Record::highestScore(subMode.key("bestNumMode32")),
      .help = Help{.beginnerKey = subMode.key("beginnerMode32"),
                   .hint = {"The Storm is coming,Tiles will get frozen", "暴风雪会产生大面积的冰冻哦"},
                   .hintSize = {31, 35}},
      .thanks = Thanks{.key = "isThanksMode32", .style = Thanks::Style::KeyOnly},
      .exits = {.returnPage = MenuPage::Second, .retry = Exits::kInstantRetry},
      .background = {240, 240, 240},
  };
}

Parts Mode32::parts() const {
  return {Blizzard::Rules{},
          Warning::Rules{
              .text = {"Warning: The Storm is Coming!", "警告：风雪无情，小心前行！"}, .delay = 1.5s, .size = {43, 48}},
          Icing::Rules{.every = 3s}};
}

}  // namespace tessaly

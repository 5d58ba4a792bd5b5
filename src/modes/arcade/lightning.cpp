/*
 * Sets Lightning apart from a plain stream through two parts, a Darkness on a six-second period
 * and a Warning with a delay of one second, and needs no hooks for touches or tiles; the header
 * lifts the score above the night.
 */
#include "modes/arcade/lightning.h"

#include "play/effects/darkness.h"
#include "play/effects/warning_label.h"

namespace tessaly {

ModeTraits Mode12::traits() const {
  return {
      .title = {"Lightning Mode", "闪电模式"},
      .playCounter = "lightning",
      .best = Record::highestScore("bestNumMode12"),
      .help =
          Help{.beginnerKey = "beginnerMode12",
               .hint = {"It's getting dark, watch your step, do not miss one.", "夜幕即将来临，借闪电之光继续前进吧."},
               .hintSize = {28, 34}},
      .panelDepth = 20,
  };
}

Parts Mode12::parts() const {
  return {Darkness::Rules{.period = 6s, .dusk = 2s, .daylight = 3s},
          Warning::Rules{.text = {"Warning: It is getting dark!", "警告：闪电风暴接近中！"}, .delay = 1s}};
}

}  // namespace tessaly

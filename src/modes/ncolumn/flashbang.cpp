/*
 * Configures a four-column stream board and adds two parts to it, a warning text and a flash that
 * recurs every six seconds.
 */
#include "modes/ncolumn/flashbang.h"

#include "play/effects/flash.h"
#include "play/effects/warning_label.h"

namespace tessaly {

ModeTraits Mode29::traits() const {
  // Read from the settings on each call. Record and beginner key depend on the sub-mode, and a
  // play counter is named only for sub-mode 1.
  const SubModeChoice subMode(settings(), "modeNumFlashbang", 1);
  return {
      .title = {"Flashbang Mode", "闪光弹模式"},
      .playCounter = subMode.value() == 1 ? "flashbang" : "",
      .best = Record::highestScore(subMode.key("bestNumMode29")),
      .help = Help{.beginnerKey = subMode.key("beginnerMode29"),
                   .hint = {"It's gonna Blow! Watch out!", "是谁扔的闪光弹？快闭上眼睛!!"},
                   .hintSize = {33, 35}},
      .exits = {.returnPage = MenuPage::Third, .retry = Exits::kInstantRetry},
  };
}

StreamBoard::Rules Mode29::boardRules() const {
  StreamBoard::Rules rules = StreamBoard::gridRules(4, 12, 0.003f);
  // Replaces just this one value; the rest stays as gridRules made it.
  rules.gridDepth = 4;
  return rules;
}

Parts Mode29::parts() const {
  return {Warning::Rules{.text = {"Warning: It's gonna Blow!", "警告：闪光弹即将爆炸！"}}, Flash::Rules{.every = 6s}};
}

}  // namespace tessaly

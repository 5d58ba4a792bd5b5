#include "modes/arcade/lightning.h"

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

void Mode12::onFirstTap() {
  scorePlate.setZ(18);  // Above the night.
  darkness_.start();
  add<WarningLabel>({.z = WarningLabel::kDepth}, 1s, Text{"Warning: It is getting dark!", "警告：闪电风暴接近中！"});
}

}  // namespace tessaly

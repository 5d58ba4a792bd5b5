/*
 * Shows times from "0.00" to "123.45" on the banner and the status sign of a race, and checks
 * where their texts end up on the screen.
 */
#include "modes/classic/race_signs.h"

#include <fmt/core.h>

#include "support/stage.h"

namespace tessaly {
namespace {

using RaceSigns = Stage;

TEST_F(RaceSigns, TheTimesStayInsideTheWindowAndClearOfTheirWords) {
  auto& banner = scene().add<LevelBanner>({});
  auto& status = scene().add<RaceStatus>({});
  constexpr float kWordsEnd = 500;  // Of "Time +" in the banner's picture.
  for (const float seconds : {0.f, 9.99f, 59.99f, 123.45f}) {
    SCOPED_TRACE(seconds);
    banner.slideIn(12, 30, seconds);
    status.showTime(seconds);
    game.wait(1s);
    for (const NodeView& view : game.onScreen()) {
      if (!view.text) continue;
      EXPECT_GE(view.box.left(), 0) << *view.text;
      EXPECT_LE(view.box.right(), kWidth) << *view.text;
    }
    const NodeView carried = game.find(fmt::format("{:.2f}", seconds)).value();
    EXPECT_GE(carried.box.left(), kWordsEnd);
    // Puts the banner back beyond the right edge, so that the next, longer time slides in from
    // outside again.
    banner.setX(kWidth);
  }
}

}  // namespace
}  // namespace tessaly

/*
 * Combines the flapper's vertical steps with sideways steering from the tilt, which onTilt smooths
 * into tiltVelocity_. A steady reading.x of 0.2 settles at 6 per tick, since 0.4 * 6 + 3.6 = 6.
 */
#include "modes/flyjump/up.h"

namespace tessaly {

ModeTraits Mode48::traits() const {
  return {
      .title = {"Up Mode", "龙门模式"},
      .playCounter = "up",
      .best = Record::highestScore("bestNumMode48"),
      .help = Help{.beginnerKey = "beginnerMode48",
                   .title = {"Up Up Up !", "跳过龙门，就是任性!"},
                   .hint = {"Tap to Jump, Tilt to control direction.", "撞死，摔死，夹死，晕死，非死不可。"},
                   .hintSize = 33},
      .exits = {.returnPage = MenuPage::Second},
      .panelDepth = kPanelDepth,
      .newBestDepth = kNewBestDepth,
  };
}

void Mode48::CreateTiles() {
  createField({.barHeight = 70, .gapWidth = 150, .cap = {50, 80}}, 0.85f, 0.3s, "helpFinger_up.png");
  // Needs the rows that createField has just made.
  rows->addRow(0.8f * kHeight, colorManage.nextTileColor());
  setTiltEnabled(true);
  everyTick(&Mode48::ballTitl);
}

void Mode48::onTap() { flapper_.flap(); }

void Mode48::ballTitl() {
  smallBall().look(tiltVelocity_ >= 0);
  const float x = ball->x() + tiltVelocity_;
  // The overshoot is dropped: from x = 3 at -5 the ball lands exactly on kWidth, not 2 short of
  // it.
  ball->setX(x < 0 ? kWidth : x > kWidth ? 0 : x);
}

}  // namespace tessaly

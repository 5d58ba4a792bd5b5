#pragma once

#include "modes/flyjump/rows_mode.h"
#include "play/boards/flapper.h"

namespace tessaly {

/// Up: taps lift the ball and tilt steers it. Leaving at one side, it comes back at the other.
class Mode48 : public RowsMode {
 public:
  using RowsMode::RowsMode;

  void onTilt(Vec2 reading) override { tiltVelocity_ = static_cast<float>(0.4 * tiltVelocity_ + 18.0 * reading.x); }

 private:
  ModeTraits traits() const override;
  void CreateTiles() override;
  Seconds pillarInterval() const override { return 1.5s; }
  void onTap() override;
  void Zhuzi() override { rows->addRow(1.2f * kHeight, colorManage.nextTileColor()); }
  void HoresDown() override { ball->shift({0, flapper_.step()}); }
  void onPassed(Node& bar) override { fadeBarrier(bar); }
  void GameOver2() override { showResult({.color = {175, 86, 216}, .score = score, .diamonds = score}); }
  void ballTitl();

  Flapper flapper_{Flapper::kFlight};
  float tiltVelocity_ = 0;
};

}  // namespace tessaly

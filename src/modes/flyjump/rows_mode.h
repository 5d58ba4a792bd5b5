#pragma once

#include "modes/flyjump/flying_mode.h"
#include "play/boards/balls.h"
#include "play/boards/falling_rows.h"

namespace tessaly {

/// A small ball that has to find the gap in each of the rows that sink towards it.
class RowsMode : public FlyingMode {
 public:
  using FlyingMode::FlyingMode;

 protected:
  /// Builds the sky, the ground, the bobbing ball and the finger above it.
  void createField(const FallingRows::Rules& rules, float ballScale, Seconds bobTime, std::string_view finger);
  void onRunStarted() override { everyTick(&RowsMode::BgPosUpate); }
  void AutoMoved() override { rows->scroll(kScrollSpeed); }
  void Score() override;
  /// Every tick, of a bar whose middle is below the ball.
  virtual void onPassed(Node& /*bar*/) {}

  SmallBall& smallBall() const { return static_cast<SmallBall&>(*ball); }

  std::optional<FallingRows> rows;

 private:
  float landingHeight() const override { return rows->groundTop(); }
  void BgPosUpate() { rows->scrollScenery(kScrollSpeed); }
};

}  // namespace tessaly

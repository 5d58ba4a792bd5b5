#pragma once

#include "modes/classic/step_mode.h"
#include "play/frame/readouts.h"

namespace tessaly {

/// As many tiles as possible before the time is up. The countdown starts with the first tap.
class CountdownMode : public StepMode {
 public:
  using StepMode::StepMode;

 protected:
  /// Builds the board and a clock that will lose `step` seconds a tick.
  void createBoardAndClock(float seconds, float step);
  /// One tick of the countdown.
  virtual void Timed();

  TimeReadout& clock() const { return *clock_; }
  Sprite& timeBg() const { return *timeBg_; }

  float timeLeft = 0;

 private:
  void onRunStarted() override { everyTick(&CountdownMode::Timed); }
  void onWrongTap() override;
  void gameLogic();
  void stopClock();

  float step_ = 0;
  TimeReadout* clock_ = nullptr;
  Sprite* timeBg_ = nullptr;
};

}  // namespace tessaly

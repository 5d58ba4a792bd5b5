#pragma once

#include "modes/classic/step_mode.h"
#include "play/frame/readouts.h"

namespace tessaly {

/// A fixed number of tiles against a stopwatch. Only a finished run has a time and earns diamonds.
class TimeTrial : public StepMode {
 public:
  using StepMode::StepMode;

 protected:
  void CreateTiles() override;
  StepBoard::Rules boardRules() const override { return {.target = target()}; }

  virtual int target() const { return 50; }
  /// The panel of a finished run, and how it is dressed.
  virtual Rgb winColor() { return kWinBlue; }
  virtual void decorate(ResultPanel& /*panel*/) {}
  /// The failure panel carries the picture that says the run is lost.
  virtual bool marksFailure() const { return true; }
  /// The time whose whole seconds the share button sends.
  virtual double sharedTime() const { return elapsed_; }

  float elapsed() const { return elapsed_; }

 private:
  void onRunStarted() override { everyTick(&TimeTrial::Timed); }
  void Moved() override;
  void onWrongTap() override;
  void GameOver() override;
  void Timed();
  void stopClock();
  void Win();

  float elapsed_ = 0;
  TimeReadout* clock_ = nullptr;
  Sprite* timeBg_ = nullptr;
};

}  // namespace tessaly

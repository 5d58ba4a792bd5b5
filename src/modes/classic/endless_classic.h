#pragma once

#include "modes/classic/step_mode.h"
#include "play/frame/readouts.h"

namespace tessaly {

/// Endless classic: no clock and no finish, only the first wrong tap.
class Mode51 : public StepMode {
 public:
  using StepMode::StepMode;

 private:
  ModeTraits traits() const override;
  StepBoard::Rules boardRules() const override { return {.startBar = kStartBarGold}; }
  void Moved() override { scorePlate_.show(tilesDone()); }
  void onWrongTap() override { scorePlate_.remove(); }
  void GameOver() override { showResult({.score = tilesDone(), .diamonds = tilesDone() / 5}); }

  ScorePlate scorePlate_{*this};
};

}  // namespace tessaly

#pragma once

#include "modes/classic/time_trial.h"

namespace tessaly {

/// Colorful: fifty tiles against the clock, each in one of four bright colours.
class Mode8 : public TimeTrial {
 public:
  using TimeTrial::TimeTrial;

 private:
  ModeTraits traits() const override;
  StepBoard::Rules boardRules() const override { return {.target = target(), .startBar = kStartBarGold}; }
  Rgb nextTileColor() override;
  void decorate(ResultPanel& panel) override;
};

}  // namespace tessaly

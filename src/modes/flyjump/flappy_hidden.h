#pragma once

#include "modes/flyjump/flappy.h"

namespace tessaly {

/// Flappy, hidden: for half of every eight seconds the ball cannot be seen.
class Mode17c : public Mode17 {
 public:
  using Mode17::Mode17;

 private:
  ModeTraits traits() const override;
  Parts parts() const override;
  void Zhuzi() override { CreateZhuzi({kPillarStartX, PillarScroller::drawGapTop(random()), 260}); }
  void onRunStarted() override;
  void onCrash() override;
  void ballHideOrShow();

  bool ballHidden_ = false;
};

}  // namespace tessaly

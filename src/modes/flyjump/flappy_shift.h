#pragma once

#include "modes/flyjump/flappy.h"

namespace tessaly {

/// Flappy, shift: after five seconds the pillars speed up and slow down by turns.
class Mode17d : public Mode17 {
 public:
  using Mode17::Mode17;

 private:
  ModeTraits traits() const override;
  void Zhuzi() override;
  void AutoMoved() override;
  /// Announces the way that the speed is now going.
  void ChangeTTF();

  float shiftClock_ = 0;
  float scrollSpeedStep_ = 0.01f;
  bool shiftStarted_ = false;
};

}  // namespace tessaly

#pragma once

#include "collections/mix/mix_frame.h"
#include "modes/physics/doodle.h"

namespace tessaly {

/// Doodle mix: Doodle at its ULTIMATE level, with every kind of platform and lift, under the mixes' night from the
/// moment the ball takes off.
class MixMode7 final : public Mode36 {
 public:
  using Mode36::Mode36;

 private:
  ModeTraits traits() const override;
  Parts parts() const override { return {mixDarkness(), kMixDarknessWarning}; }
  Dress dress() const override { return mixDress(ScreenId::Mix7); }
  Features features() const override { return levelFeatures(3); }
  void GameOver() override;
};

}  // namespace tessaly

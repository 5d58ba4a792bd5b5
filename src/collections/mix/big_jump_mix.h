#pragma once

#include "modes/flyjump/big_jump.h"

namespace tessaly {

/// BigJump mix: BigJump in one lane, a little slower, under the mixes' night from the moment it opens. Touches still
/// make the squares jump, and play their notes, behind the panel.
class MixMode9 final : public Mode37 {
 public:
  using Mode37::Mode37;

 private:
  ModeTraits traits() const override;
  Parts parts() const override;
  Dress dress() const override;
  int laneCount() const override { return 1; }
  float slideSpeed() const override { return 8.5f; }
  Rgb panelColor() const override { return {239, 176, 166}; }
  void onRunEnded() override { setTouchMode(TouchMode::AllAtOnce); }
};

}  // namespace tessaly

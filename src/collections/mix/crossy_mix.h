#pragma once

#include "collections/mix/mix_frame.h"
#include "modes/physics/crossy.h"

namespace tessaly {

/// Crossy mix: Crossy under the mixes' night, which falls, as the traffic runs, from the moment the screen opens.
class MixMode10 final : public Mode50 {
 public:
  using Mode50::Mode50;

 private:
  ModeTraits traits() const override;
  Parts parts() const override;
  Dress dress() const override { return mixDress(ScreenId::Mix10); }
  /// The run starts with the screen; the hint stays until the first touch.
  void opening() override {
    RealStart();
    startRun();
  }
};

}  // namespace tessaly

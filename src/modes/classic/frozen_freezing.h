#pragma once

#include "modes/classic/covered_trial.h"

namespace tessaly {

/// Frozen, freezing: fifty tiles against the clock, seven of them under ice that takes a tap to break.
class Mode15 : public CoveredTrial {
 public:
  explicit Mode15(Context& context);

 private:
  ModeTraits traits() const override;
};

}  // namespace tessaly

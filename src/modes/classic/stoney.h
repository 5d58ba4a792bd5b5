#pragma once

#include "modes/classic/covered_trial.h"

namespace tessaly {

/// Stoney: fifty tiles against the clock, seven of them under stone that one tap cracks and a second shatters.
class Mode35 : public CoveredTrial {
 public:
  explicit Mode35(Context& context);

 private:
  ModeTraits traits() const override;
};

}  // namespace tessaly

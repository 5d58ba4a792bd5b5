#pragma once

#include "modes/classic/time_trial.h"

namespace tessaly {

/// Classic: 20, 50, 100 or 200 tiles as fast as possible.
class Mode1 : public TimeTrial {
 public:
  using TimeTrial::TimeTrial;

 protected:
  ModeTraits traits() const override;
  int target() const override;
  double sharedTime() const override;

 private:
  const SubModeChoice subMode_{settings(), "modeNumClassic", 2};
};

}  // namespace tessaly

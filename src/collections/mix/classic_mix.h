#pragma once

#include "modes/classic/classic.h"

namespace tessaly {

/// Classic mix: fifty tiles of Classic against the clock, with night falling and the earth quaking every four seconds.
class MixMode1 final : public Mode1 {
 public:
  using Mode1::Mode1;

 private:
  ModeTraits traits() const override;
  Parts parts() const override;
  Dress dress() const override;
  int target() const override { return 50; }
  double sharedTime() const override { return elapsed(); }
  Rgb winColor() override;
};

}  // namespace tessaly

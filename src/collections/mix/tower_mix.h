#pragma once

#include "modes/physics/tower.h"

namespace tessaly {

/// Tower lightning mix: Tower under the mixes' night, which falls from the first drop over the tower and the sky.
class MixMode8 final : public Mode38 {
 public:
  using Mode38::Mode38;

 private:
  ModeTraits traits() const override;
  Parts parts() const override;
  Dress dress() const override;
};

}  // namespace tessaly

#pragma once

#include "modes/physics/force.h"

namespace tessaly {

/// Force lightning mix: Force under the mixes' night, which falls from the first touch over the tiles and the pair.
class MixMode6 final : public Mode26 {
 public:
  using Mode26::Mode26;

 private:
  ModeTraits traits() const override;
  Parts parts() const override;
  Dress dress() const override;
  void GameOver2() override;
};

}  // namespace tessaly

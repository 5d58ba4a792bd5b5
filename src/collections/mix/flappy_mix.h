#pragma once

#include "modes/flyjump/flappy.h"

namespace tessaly {

/// Flappy mix: Flappy under a clear sky, with the mixes' night falling over the whole window, the score included,
/// from the first tap.
class MixMode4 final : public Mode17 {
 public:
  using Mode17::Mode17;

 private:
  ModeTraits traits() const override;
  Parts parts() const override;
  Dress dress() const override;
  Scenery scenery() const override { return {.cloudOpacity = std::nullopt}; }
  float crashShake() const override { return 1; }
  void GameOver2() override;
};

/// Flappy reverse mix: Flappy under a clear sky, the whole game turned upside down. The ground lies at the top, the
/// pillars come from the left and the ball sinks upwards; the score, the services and the thanks read upright.
class MixMode5 final : public Mode17 {
 public:
  using Mode17::Mode17;

 private:
  ModeTraits traits() const override;
  Dress dress() const override;
  Scenery scenery() const override;
  void CreateTiles() override;
  float crashShake() const override { return 1; }
  void GameOver2() override;
  void turn(float angle);
};

}  // namespace tessaly

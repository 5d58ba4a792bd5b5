#pragma once

#include "play/boards/balls.h"

namespace tessaly {

/// The ball of Spikes: it flies sideways under gravity, and once the run is lost it spins and fades as it goes on.
class Ball54 final : public SmallBall {
 public:
  explicit Ball54(Context& context) : SmallBall(context) {
    velocity = {400, 0};
    acceleration = {0, -1800};
  }

  void step(float dt = kTickSeconds) override {
    SmallBall::step(dt);
    if (alive) return;
    fadeLevel -= 80 * dt;
    spinAngle += 1000 * dt;
    setOpacity(fadeLevel > 0 ? static_cast<std::uint8_t>(fadeLevel) : 0);
    setRotation(spinAngle);
  }

  bool alive = false;
  float fadeLevel = 255;
  float spinAngle = 0;
};

}  // namespace tessaly

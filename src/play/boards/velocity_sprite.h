#pragma once

#include "engine/nodes/sprite.h"

namespace tessaly {

/// A sprite that flies by its own velocity and acceleration, in units a second. It does not move by itself: its owner
/// steps it every tick, and writes its velocity at a tap or a bounce.
class VelocitySprite : public Sprite {
 public:
  using Sprite::Sprite;

  /// The velocity first, and the position by the new velocity.
  virtual void step(float dt = kTickSeconds) {
    velocity += acceleration * dt;
    setPosition(position() + velocity * dt);
  }

  Vec2 velocity;
  Vec2 acceleration;

  static constexpr float kTickSeconds = 1.0f / 60;
};

}  // namespace tessaly

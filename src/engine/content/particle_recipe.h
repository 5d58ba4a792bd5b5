#pragma once

#include <array>
#include <string>

#include "engine/content/plist.h"
#include "engine/core/random.h"
#include "engine/ports/graphics.h"

namespace tessaly {

/// A number and how far a draw may stray from it, either way.
struct Varied {
  float mean = 0;
  float variance = 0;

  float draw(Random& random) const { return mean + variance * random.spread(); }
};

/// What a particle file says. Times are in seconds, angles in degrees, colour channels (RGBA) from 0 to 1.
struct ParticleRecipe {
  explicit ParticleRecipe(const Plist& file);

  std::string texture;
  Blend blend;
  float maxParticles;
  float duration;  ///< Of emitting; negative for ever.
  Varied lifespan;
  float emissionRate;
  Varied angle;  ///< 0 is to the right and 90 up.
  Varied speed;
  Vec2 gravity;
  float radialAcceleration;
  Vec2 sourceVariance;
  Varied startSize, finishSize;
  Varied startRotation, finishRotation;
  std::array<Varied, 4> startColor, finishColor;
};

}  // namespace tessaly

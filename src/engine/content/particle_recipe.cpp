/*
 * Fills a ParticleRecipe from a parsed plist, with defaults for keys that are absent.
 */
#include "engine/content/particle_recipe.h"

#include <algorithm>

#include "engine/core/time.h"

namespace tessaly {
namespace {

// The spread is read from the same key with "Variance" appended, as in "speedVariance".
Varied varied(const Plist& file, const std::string& key, float fallback = 0) {
  return {file[key].number(fallback), file[key + "Variance"].number()};
}

std::array<Varied, 4> variedColor(const Plist& file, const std::string& key) {
  const auto channel = [&](const char* name) {
    // Here "Variance" goes in the middle, as in "startColorVarianceRed".
    return Varied{file[key + name].number(1), file[key + "Variance" + name].number()};
  };
  return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
}

}  // namespace

// Members initialise in the header's order: maxParticles and lifespan must precede emissionRate,
// and startSize finishSize, because they supply the fallbacks. 100 particles living 2 seconds give
// 50 a second; a mean life of 0 counts as one tick, which avoids dividing by zero.
ParticleRecipe::ParticleRecipe(const Plist& file)
    : texture(file["textureFileName"].text),
      blend(file["additive"].number() != 0 ? Blend::Additive : Blend::Normal),
      maxParticles(file["maxParticles"].number()),
      duration(file["duration"].number()),
      lifespan(varied(file, "particleLifespan", 1)),
      emissionRate(file["emissionRate"].number(maxParticles / std::max(lifespan.mean, 1.0f / kTicksPerSecond))),
      angle(varied(file, "angle")),
      speed(varied(file, "speed")),
      gravity{file["gravityx"].number(), file["gravityy"].number()},
      radialAcceleration(file["radialAcceleration"].number()),
      sourceVariance{file["sourcePositionVariancex"].number(), file["sourcePositionVariancey"].number()},
      startSize(varied(file, "startParticleSize")),
      finishSize(varied(file, "finishParticleSize", startSize.mean)),
      startRotation(varied(file, "rotationStart")),
      finishRotation(varied(file, "rotationEnd")),
      startColor(variedColor(file, "startColor")),
      finishColor(variedColor(file, "finishColor")) {}

}  // namespace tessaly

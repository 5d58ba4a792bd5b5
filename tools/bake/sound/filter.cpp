/*
 * Advances the filter by one sample, giving low, band and high outputs that always add up to the
 * input.
 */
#include "bake/sound/filter.h"

#include <algorithm>

#include "bake/sound/samples.h"

namespace tessaly::bake {

Filter::Bands Filter::next(double sample, double cutoffHertz, double resonance) {
  constexpr double kHighestCutoff = 0.45 * kSampleRate;
  // The tangent grows without bound towards half the sample rate, so the cutoff is held below it.
  const double step = std::tan(kTurn / 2 * std::min(cutoffHertz, kHighestCutoff) / kSampleRate);
  const double damping = 1 / resonance;

  const double band = (bandState_ + step * (sample - lowState_)) / (1 + step * (step + damping));
  const double low = lowState_ + step * band;
  bandState_ = 2 * band - bandState_;
  lowState_ = 2 * low - lowState_;
  return {low, damping * band, sample - damping * band - low};
}

}  // namespace tessaly::bake

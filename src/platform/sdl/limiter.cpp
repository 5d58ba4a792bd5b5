#include "platform/sdl/limiter.h"

#include <algorithm>
#include <cmath>

namespace tessaly {
namespace {

// Turning down begins 2 ms ahead of a peak, so that no edge is heard; it is undone over some 60 ms.
const float kDipStep = std::exp(1.0f / (0.002f * Limiter::kSampleRate));
const float kRecoveryStep = std::exp(1.0f / (0.06f * Limiter::kSampleRate));

}  // namespace

void Limiter::apply(std::span<const float> sum, std::span<std::int16_t> output) {
  if (output.empty()) return;
  gains_.resize(sum.size());
  float gain = gain_;
  for (std::size_t i = 0; i < sum.size(); ++i) {
    gain = std::min(1.0f, gain * kRecoveryStep);
    if (gain * std::abs(sum[i]) > kCeiling) gain = kCeiling / std::abs(sum[i]);
    gains_[i] = gain;
  }
  for (std::size_t i = sum.size(); i-- > 1;) gains_[i - 1] = std::min(gains_[i - 1], gains_[i] * kDipStep);
  for (std::size_t i = 0; i < output.size(); ++i) {
    output[i] = static_cast<std::int16_t>(std::lround(sum[i] * gains_[i]));
  }
  // What lies beyond the output is limited again once its turn comes, with the sounds begun by then; from the gain
  // heard last, so that a dip ahead of a peak that is stopped before it comes is undone as smoothly as any.
  gain_ = gains_[output.size() - 1];
}

}  // namespace tessaly

#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tessaly {

/// Holds a sum of sounds below full scale without delaying it. Quieter sums pass unchanged; a louder one is turned down
/// smoothly ahead of its peaks, as far as the sum it is given reaches, and turned up again over a fraction of a second.
class Limiter {
 public:
  static constexpr int kSampleRate = 44100;
  /// No output goes past this, about 1 dB below full scale. A sound alone should peak below it.
  static constexpr float kCeiling = 29000;

  /// `sum` is in the units of 16-bit samples and may go past them. It may reach beyond `output`, with what the sounds
  /// will add next, so that a peak just after the output is turned down ahead of its time.
  void apply(std::span<const float> sum, std::span<std::int16_t> output);

 private:
  float gain_ = 1;
  std::vector<float> gains_;  // Kept, so that the sound card's thread does not allocate.
};

}  // namespace tessaly

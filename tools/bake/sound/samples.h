#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tessaly::bake {

// One channel of sound, with full scale at 1.
using Samples = std::vector<float>;

constexpr int kSampleRate = 44100;  // The game's mixer runs at this rate, so nothing is resampled.
constexpr double kTurn = 2 * std::numbers::pi;

inline std::size_t samplesIn(double seconds) { return std::lround(seconds * kSampleRate); }
inline double secondsAt(std::size_t sample) { return static_cast<double>(sample) / kSampleRate; }
inline double fromDecibels(double decibels) { return std::pow(10, decibels / 20); }

inline float peakOf(const Samples& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

}  // namespace tessaly::bake

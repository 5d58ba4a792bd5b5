#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace tessaly {

/// Adds up the sounds that are playing. The game starts them; the sound card's thread asks for the sum.
class Mixer {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr std::size_t kVoices = 32;

  /// One channel at `kSampleRate`, which must outlive the mixer. With all voices busy, the oldest gives way.
  void play(std::span<const std::int16_t> samples);
  void mix(std::span<std::int16_t> output);

 private:
  std::mutex mutex_;
  std::vector<std::span<const std::int16_t>> voices_;  // What is left of each, the oldest first.
};

}  // namespace tessaly

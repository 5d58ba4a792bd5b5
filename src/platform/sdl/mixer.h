#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "engine/ports/audio.h"
#include "platform/sdl/limiter.h"

namespace tessaly {

/// Adds up the sounds that are playing, through a limiter, so that many at once never clip. The game starts and stops
/// them; the sound card's thread asks for the sum, and a sound played before it asks is in it from its first sample.
class Mixer {
 public:
  static constexpr int kSampleRate = Limiter::kSampleRate;
  static constexpr std::size_t kVoices = 32;
  /// How far past what it is asked for the limiter sees the sounds that play, so that however little the sound card
  /// asks for at a time, a peak just after it is turned down smoothly: the 2 ms of the limiter's dip many times over.
  static constexpr std::size_t kLookAhead = 512;

  /// One channel at `kSampleRate`, which must outlive the mixer. With all voices busy, the oldest gives way.
  void play(std::span<const std::int16_t> samples, EffectId effect = kNoEffect);
  void stop(EffectId effect);
  /// Whether a voice is still playing from these samples.
  bool isPlaying(std::span<const std::int16_t> samples);
  /// Whether anything is heard now, which a paused voice is not.
  bool isSounding();
  void stopAll();
  /// Holds what is playing now. What is played later is heard.
  void pauseAll();
  void resumeAll();
  void mix(std::span<std::int16_t> output);

 private:
  struct Voice {
    std::span<const std::int16_t> left;  ///< What is still to be heard.
    EffectId effect;
    bool paused = false;
  };

  std::mutex mutex_;
  std::vector<Voice> voices_;  // The oldest first.
  std::vector<float> sum_;
  Limiter limiter_;
};

}  // namespace tessaly

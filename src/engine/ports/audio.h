#pragma once

#include <cstdint>
#include <string>

namespace tessaly {

/// Names one playing of an effect, so that it can be stopped. No two of a process are alike.
using EffectId = std::uint32_t;
inline constexpr EffectId kNoEffect = 0;

/// Plays sound files. Each is decoded once; effects overlap, and when all voices are busy the oldest gives way.
class Audio {
 public:
  virtual ~Audio() = default;

  /// Readies the file, so that its first use causes no delay. Harmless if it is absent.
  virtual void preload(const std::string& path) = 0;
  /// Lets go of the decoded file, unless it is being heard; a later use decodes it again.
  virtual void release(const std::string& path) = 0;
  /// `kNoEffect` if the file is absent or broken. Without a sound card nothing is heard, which is no failure.
  virtual EffectId play(const std::string& path) = 0;
  /// Harmless once the effect is over, and for `kNoEffect`.
  virtual void stop(EffectId effect) = 0;
  virtual void stopAll() = 0;
  /// Holds the effects that are playing now; resuming lets them go on from there. What is played later plays at once.
  virtual void pauseAll() = 0;
  virtual void resumeAll() = 0;
  /// Silences everything while the program is in the background, and leaves what the game has paused paused.
  virtual void setInBackground(bool inBackground) = 0;
};

}  // namespace tessaly

#pragma once

#include <string>

namespace tessaly {

/// Plays sound files. Each is decoded once; effects overlap, and when all voices are busy the oldest gives way.
class Audio {
 public:
  virtual ~Audio() = default;

  /// Readies the file, so that its first use causes no delay. Harmless if it is absent.
  virtual void preload(const std::string& path) = 0;
  /// False if the file is absent or broken. Without a sound card nothing is heard, which is no failure.
  virtual bool play(const std::string& path) = 0;
  virtual void setPaused(bool paused) = 0;
};

}  // namespace tessaly

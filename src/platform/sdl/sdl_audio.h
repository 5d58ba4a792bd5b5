#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ports/audio.h"
#include "engine/ports/log.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/subsystem.h"
#include "platform/sdl_handles.h"
#include "platform/worker.h"

namespace tessaly {

/// Sound through the system's default device; without one, silence and a warning.
///
/// The device opens only on `start()`, so that opening it need not hold up the first frame. What plays before that
/// waits in the mixer and is heard from its beginning once the device is open.
class SdlAudio final : public Audio {
 public:
  explicit SdlAudio(Log& log) : log_(log) {}
  ~SdlAudio() override;

  /// Opens the device. Only the first call does anything.
  void start();

  void preload(const std::string& path) override;
  void release(const std::string& path) override;
  EffectId play(const std::string& path) override;
  void stop(EffectId effect) override { mixer_.stop(effect); }
  void stopAll() override { mixer_.stopAll(); }
  void pauseAll() override { mixer_.pauseAll(); }
  void resumeAll() override { mixer_.resumeAll(); }
  void setInBackground(bool inBackground) override;

 private:
  // Shared with the decoder, which lets go of one that is released before its turn comes.
  using Sound = std::shared_ptr<Lazy<std::vector<std::int16_t>>>;

  Log& log_;
  OwnedLibrary alsa_;  // Before the subsystem, which loads it too.
  std::optional<Subsystem> audio_;
  std::unordered_map<std::string, Sound> sounds_;
  Mixer mixer_;
  EffectId lastEffect_ = kNoEffect;
  SDL_AudioDeviceID device_ = 0;
  bool inBackground_ = false;
  Worker decoder_;
};

}  // namespace tessaly

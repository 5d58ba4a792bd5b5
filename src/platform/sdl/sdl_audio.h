#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ports/audio.h"
#include "engine/ports/log.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/subsystem.h"
#include "platform/worker.h"

namespace tessaly {

/// Sound through the system's default device; without one, silence and a warning.
class SdlAudio final : public Audio {
 public:
  explicit SdlAudio(Log& log);
  ~SdlAudio() override;

  void preload(const std::string& path) override;
  bool play(const std::string& path) override;
  void setPaused(bool paused) override;

 private:
  using Sound = Lazy<std::vector<std::int16_t>>;

  Subsystem audio_{SDL_INIT_AUDIO};
  std::unordered_map<std::string, Sound> sounds_;
  Mixer mixer_;
  SDL_AudioDeviceID device_ = 0;
  Worker decoder_;
};

}  // namespace tessaly

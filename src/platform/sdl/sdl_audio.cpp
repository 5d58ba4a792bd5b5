#include "platform/sdl/sdl_audio.h"

#include <fmt/core.h>

#include "platform/sdl/sound_file.h"

namespace tessaly {
namespace {

// 12 ms: a note follows its tap closely enough to feel like an instrument.
constexpr Uint16 kBufferSamples = 512;

void fillBuffer(void* mixer, Uint8* buffer, int bytes) {
  static_cast<Mixer*>(mixer)->mix({reinterpret_cast<std::int16_t*>(buffer), bytes / sizeof(std::int16_t)});
}

// ALSA's own type, declared here so that the game builds without its headers and runs without the library.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void ignoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// ALSA writes each step of a failed search for a device straight to standard error, several lines before SDL
/// reports that there is none, which the game says in one line of its own. The library stays loaded while audio
/// runs, so that SDL opens the same instance, with the handler set.
OwnedLibrary hushAlsa() {
  OwnedLibrary alsa(SDL_LoadObject("libasound.so.2"));
  if (!alsa) {
    SDL_ClearError();  // It is not there, so it says nothing either.
    return alsa;
  }
  if (const auto set =
          reinterpret_cast<SetAlsaErrorHandler>(SDL_LoadFunction(alsa.get(), "snd_lib_error_set_handler"))) {
    set(ignoreAlsaError);
  }
  return alsa;
}

}  // namespace

void SdlAudio::start() {
  if (audio_) return;
  alsa_ = hushAlsa();
  audio_.emplace(SDL_INIT_AUDIO);
  const SDL_AudioSpec format{.freq = Mixer::kSampleRate,
                             .format = AUDIO_S16SYS,
                             .channels = 1,
                             .samples = kBufferSamples,
                             .callback = fillBuffer,
                             .userdata = &mixer_};
  if (audio_->isRunning()) device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (device_ == 0) log_.warn(fmt::format("playing without sound: {}", SDL_GetError()));
  setInBackground(inBackground_);
}

SdlAudio::~SdlAudio() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SdlAudio::preload(const std::string& path) {
  if (sounds_.contains(path)) return;
  const Sound& sound =
      sounds_.emplace(path, std::make_shared<Sound::element_type>([path] { return decodeSound(path); })).first->second;
  decoder_.post([wanted = std::weak_ptr(sound)] {
    if (const Sound decoding = wanted.lock()) decoding->get();
  });
}

void SdlAudio::release(const std::string& path) {
  const auto found = sounds_.find(path);
  if (found == sounds_.end()) return;
  // One not decoded yet is heard nowhere.
  if (const auto* samples = found->second->ifMade(); samples && mixer_.isPlaying(*samples)) return;
  sounds_.erase(found);
}

EffectId SdlAudio::play(const std::string& path) {
  preload(path);
  const std::vector<std::int16_t>& samples = sounds_.at(path)->get();
  if (samples.empty()) return kNoEffect;
  if (++lastEffect_ == kNoEffect) ++lastEffect_;
  mixer_.play(samples, lastEffect_);
  return lastEffect_;
}

void SdlAudio::setInBackground(bool inBackground) {
  inBackground_ = inBackground;
  if (device_ != 0) SDL_PauseAudioDevice(device_, inBackground ? 1 : 0);
}

}  // namespace tessaly

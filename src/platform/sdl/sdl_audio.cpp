#include "platform/sdl/sdl_audio.h"

#include <fmt/core.h>
#include <pthread.h>
#include <sched.h>

#include <utility>

#include "platform/sdl/sound_file.h"

namespace tessaly {
namespace {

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

/// Asks, once on each thread of the sound card, that it come before every program that is not a sound server's, which
/// keeps realtime priorities above the least. SDL asks only for the highest of the ordinary priorities, and with those
/// a busy program on the same cores still delays a callback by more than a small buffer holds. Where the system
/// refuses, the thread keeps SDL's.
void comeBeforeOtherPrograms() {
  static thread_local bool asked = false;
  if (std::exchange(asked, true)) return;
  const sched_param least{.sched_priority = sched_get_priority_min(SCHED_RR)};
  pthread_setschedparam(pthread_self(), SCHED_RR | SCHED_RESET_ON_FORK, &least);
}

}  // namespace

void SdlAudio::start() {
  if (audio_) return;
  alsa_ = hushAlsa();
  audio_.emplace(SDL_INIT_AUDIO);
  const std::scoped_lock lock(deviceMutex_);
  open(0);
}

SdlAudio::~SdlAudio() {
  const std::scoped_lock lock(deviceMutex_);
  closing_ = true;
  SDL_CloseAudioDevice(device_);
}

void SdlAudio::fill(void* audio, Uint8* buffer, int bytes) {
  comeBeforeOtherPrograms();
  auto& self = *static_cast<SdlAudio*>(audio);
  self.underruns_->callback(Underruns::Clock::now());
  self.mixer_.mix({reinterpret_cast<std::int16_t*>(buffer), bytes / sizeof(std::int16_t)});
}

void SdlAudio::open(std::size_t size) {
  const SDL_AudioSpec wanted{.freq = Mixer::kSampleRate,
                             .format = AUDIO_S16SYS,
                             .channels = 1,
                             .samples = static_cast<Uint16>(kBufferSamples.at(size)),
                             .callback = fill,
                             .userdata = this};
  SDL_AudioSpec got = wanted;
  // A card that takes other buffers hands them to the callback as they are, rather than in pieces of the size asked
  // for, which would come in bursts and look like gaps.
  if (audio_->isRunning()) device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (device_ == 0) {
    log_.warn(fmt::format("playing without sound: {}", SDL_GetError()));
    return;
  }
  size_ = size;
  samples_ = got.samples;
  underruns_ = std::make_unique<Underruns>(got.samples, Mixer::kSampleRate);
  log_.debug("sound", fmt::format("buffers of {} samples at {} Hz", got.samples, Mixer::kSampleRate));
  SDL_PauseAudioDevice(device_, inBackground_ ? 1 : 0);
}

void SdlAudio::fallBackIfBehind() {
  // Closing the device drops what the card still holds, a gap of its own wherever a sound is heard.
  if (fallingBack_ || device_ == 0 || size_ + 1 == kBufferSamples.size() ||
      underruns_->count() <= kUnderrunsTolerated || mixer_.isSounding()) {
    return;
  }
  fallingBack_ = true;
  {
    // What is played from now on waits for the device to come, which begins it from its first sample, rather than
    // begin on this one and be cut short as it closes. Paused, the card is handed silence, so it leaves no gap either.
    const std::scoped_lock lock(deviceMutex_);
    SDL_PauseAudioDevice(device_, 1);
  }
  decoder_.post([this] {
    const std::scoped_lock lock(deviceMutex_);
    if (!closing_) {
      log_.debug("sound", fmt::format("the sound card fell behind {} times", underruns_->count()));
      SDL_CloseAudioDevice(std::exchange(device_, 0));
      open(size_ + 1);
    }
    fallingBack_ = false;
  });
}

int SdlAudio::bufferSamples() {
  const std::scoped_lock lock(deviceMutex_);
  return device_ == 0 ? 0 : samples_;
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
  fallBackIfBehind();
  mixer_.play(samples, lastEffect_);
  return lastEffect_;
}

void SdlAudio::setInBackground(bool inBackground) {
  const std::scoped_lock lock(deviceMutex_);
  inBackground_ = inBackground;
  // A paused card plays silence of its own, and no callback comes to hand it any.
  if (!inBackground && underruns_) underruns_->restart();
  if (device_ != 0) SDL_PauseAudioDevice(device_, inBackground ? 1 : 0);
}

}  // namespace tessaly

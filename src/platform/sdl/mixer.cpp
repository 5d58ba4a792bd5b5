#include "platform/sdl/mixer.h"

#include <algorithm>
#include <limits>

namespace tessaly {

void Mixer::play(std::span<const std::int16_t> samples, EffectId effect) {
  const std::scoped_lock lock(mutex_);
  if (voices_.size() == kVoices) voices_.erase(voices_.begin());
  voices_.push_back({samples, effect});
}

void Mixer::stop(EffectId effect) {
  const std::scoped_lock lock(mutex_);
  if (effect != kNoEffect) std::erase_if(voices_, [effect](const Voice& voice) { return voice.effect == effect; });
}

bool Mixer::isPlaying(std::span<const std::int16_t> samples) {
  const std::scoped_lock lock(mutex_);
  const auto within = [samples](const Voice& voice) {
    return !voice.left.empty() && voice.left.data() >= samples.data() &&
           voice.left.data() < samples.data() + samples.size();
  };
  return std::ranges::any_of(voices_, within);
}

void Mixer::stopAll() {
  const std::scoped_lock lock(mutex_);
  voices_.clear();
}

void Mixer::pauseAll() {
  const std::scoped_lock lock(mutex_);
  for (Voice& voice : voices_) voice.paused = true;
}

void Mixer::resumeAll() {
  const std::scoped_lock lock(mutex_);
  for (Voice& voice : voices_) voice.paused = false;
}

void Mixer::mix(std::span<std::int16_t> output) {
  using Limits = std::numeric_limits<std::int16_t>;
  const std::scoped_lock lock(mutex_);
  for (std::size_t i = 0; i < output.size(); ++i) {
    int sum = 0;
    for (const Voice& voice : voices_) sum += !voice.paused && i < voice.left.size() ? voice.left[i] : 0;
    output[i] = static_cast<std::int16_t>(std::clamp<int>(sum, Limits::min(), Limits::max()));
  }
  for (Voice& voice : voices_) {
    if (!voice.paused) voice.left = voice.left.subspan(std::min(voice.left.size(), output.size()));
  }
  std::erase_if(voices_, [](const Voice& voice) { return voice.left.empty(); });
}

}  // namespace tessaly

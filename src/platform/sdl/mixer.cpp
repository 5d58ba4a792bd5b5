/*
 * Voices wait in one list that the game's calls change and `mix` uses up, each under the same
 * mutex. `mix` adds up the voices that are not paused, limits the sum, then moves each of them on
 * and drops those that have run out.
 */
#include "platform/sdl/mixer.h"

#include <algorithm>

namespace tessaly {

void Mixer::play(std::span<const std::int16_t> samples, EffectId effect) {
  const std::scoped_lock lock(mutex_);
  if (voices_.size() == kVoices) voices_.erase(voices_.begin());
  voices_.push_back({samples, effect});
}

void Mixer::stop(EffectId effect) {
  const std::scoped_lock lock(mutex_);
  // Sounds played without an effect share `kNoEffect`, so stopping that stops none of them.
  if (effect != kNoEffect) std::erase_if(voices_, [effect](const Voice& voice) { return voice.effect == effect; });
}

bool Mixer::isPlaying(std::span<const std::int16_t> samples) {
  const std::scoped_lock lock(mutex_);
  // `left` shrinks from the front, so its start is looked for anywhere in the samples.
  const auto within = [samples](const Voice& voice) {
    return !voice.left.empty() && voice.left.data() >= samples.data() &&
           voice.left.data() < samples.data() + samples.size();
  };
  return std::ranges::any_of(voices_, within);
}

bool Mixer::isSounding() {
  const std::scoped_lock lock(mutex_);
  return std::ranges::any_of(voices_, [](const Voice& voice) { return !voice.paused; });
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
  const std::scoped_lock lock(mutex_);
  sum_.assign(output.size() + kLookAhead, 0);
  for (const Voice& voice : voices_) {
    if (voice.paused) continue;
    const std::size_t count = std::min(voice.left.size(), sum_.size());
    for (std::size_t i = 0; i < count; ++i) sum_[i] += voice.left[i];
  }
  limiter_.apply(sum_, output);
  // Only what was output is used up: asked for 256, it sums 768, and the last 512 are summed again
  // next time.
  for (Voice& voice : voices_) {
    if (!voice.paused) voice.left = voice.left.subspan(std::min(voice.left.size(), output.size()));
  }
  std::erase_if(voices_, [](const Voice& voice) { return voice.left.empty(); });
}

}  // namespace tessaly

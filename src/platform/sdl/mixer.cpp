#include "platform/sdl/mixer.h"

#include <algorithm>
#include <limits>

namespace tessaly {

void Mixer::play(std::span<const std::int16_t> samples) {
  const std::scoped_lock lock(mutex_);
  if (voices_.size() == kVoices) voices_.erase(voices_.begin());
  voices_.push_back(samples);
}

void Mixer::mix(std::span<std::int16_t> output) {
  using Limits = std::numeric_limits<std::int16_t>;
  const std::scoped_lock lock(mutex_);
  for (std::size_t i = 0; i < output.size(); ++i) {
    int sum = 0;
    for (const auto& voice : voices_) sum += i < voice.size() ? voice[i] : 0;
    output[i] = static_cast<std::int16_t>(std::clamp<int>(sum, Limits::min(), Limits::max()));
  }
  for (auto& voice : voices_) voice = voice.subspan(std::min(voice.size(), output.size()));
  std::erase_if(voices_, [](const auto& voice) { return voice.empty(); });
}

}  // namespace tessaly

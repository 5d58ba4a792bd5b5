#include "recording.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <numbers>
#include <numeric>
#include <span>

namespace tessaly {
namespace {

struct SilentMixer {
  SilentMixer() {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (Mix_OpenAudioDevice(Recording::kRate, AUDIO_F32SYS, 1, 512, nullptr, 0) < 0) {
      throw std::runtime_error(Mix_GetError());
    }
  }
  ~SilentMixer() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
  }
};

double peakOf(std::span<const float> samples) {
  const auto [low, high] = std::ranges::minmax(samples);
  return std::max(-low, high);
}

double dot(std::span<const float> a, std::span<const float> b) {
  return std::inner_product(a.data(), a.data() + std::min(a.size(), b.size()), b.data(), 0.0);
}

}  // namespace

Recording::Recording(const std::filesystem::path& file) {
  static const SilentMixer mixer;
  const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
  if (!chunk) throw std::runtime_error(file.string() + ": " + Mix_GetError());
  const auto* first = reinterpret_cast<const float*>(chunk->abuf);
  samples_.assign(first, first + chunk->alen / sizeof(float));
}

double Recording::peak() const { return peakOf(samples_); }

double Recording::peakOfLast(double seconds) const {
  return peakOf(std::span(samples_).last(std::lround(seconds * kRate)));
}

double Recording::onset() const {
  const auto first = std::ranges::find_if(samples_, [level = peak() / 10](float s) { return std::abs(s) >= level; });
  return static_cast<double>(first - samples_.begin()) / kRate;
}

double Recording::loudness() const {
  constexpr std::size_t kWindow = kRate / 10;
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    energy += samples_[i] * samples_[i];
    if (i >= kWindow) energy -= samples_[i - kWindow] * samples_[i - kWindow];
    most = std::max(most, energy);
  }
  return 10 * std::log10(most / kWindow);
}

double Recording::strengthAt(double hertz) const {
  constexpr int kCount = kRate / 3;
  constexpr int kStride = 4;  // Plenty for pitches up to 1 kHz.
  std::complex<double> sum;
  for (int i = 0; i < kCount; i += kStride) {
    const double window = std::pow(std::sin(std::numbers::pi * i / kCount), 2);
    sum += samples_.at(i) * window * std::polar(1.0, 2 * std::numbers::pi * hertz * i / kRate);
  }
  return 4 * std::abs(sum) * kStride / kCount;
}

int Recording::centsFrom(double hertz) const {
  std::pair<double, int> strongest;
  for (int cents = -100; cents <= 100; cents += 2) {
    strongest = std::max(strongest, {strengthAt(hertz * std::exp2(cents / 1200.0)), cents});
  }
  return strongest.second;
}

double Recording::likenessTo(const Recording& other) const {
  return std::abs(dot(samples_, other.samples_)) /
         std::sqrt(dot(samples_, samples_) * dot(other.samples_, other.samples_));
}

}  // namespace tessaly

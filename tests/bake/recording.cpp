/*
 * Measures a sound from one list of float samples that the constructors fill. The file constructor
 * hands its decoded samples to the other one, so both ways of making a recording leave the 16-bit
 * and the float list equally long. The measurements read the float list afresh at each call, turn
 * seconds into sample positions by kRate, and change nothing.
 */
#include "recording.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>
#include <span>
#include <stdexcept>

#include "platform/sdl/sound_file.h"

namespace tessaly {
namespace {

double peakOf(std::span<const float> samples) {
  const auto [low, high] = std::ranges::minmax(samples);
  return std::max(-low, high);
}

double dot(std::span<const float> a, std::span<const float> b) {
  return std::inner_product(a.data(), a.data() + std::min(a.size(), b.size()), b.data(), 0.0);
}

}  // namespace

Recording::Recording(const std::filesystem::path& file) : Recording(decodeSound(file)) {
  if (played_.empty()) throw std::runtime_error(file.string() + ": the mixer cannot read it");
}

Recording::Recording(std::vector<std::int16_t> played) : played_(std::move(played)) {
  for (const std::int16_t sample : played_) samples_.push_back(static_cast<float>(sample) / 32768);
}

double Recording::peak() const { return peakOf(samples_); }

double Recording::peakOfLast(double seconds) const {
  return peakOf(std::span(samples_).last(std::lround(seconds * kRate)));
}

double Recording::onset() const {
  // A silent recording has a level of 0, so its first sample already matches and the onset is 0.
  const auto first = std::ranges::find_if(samples_, [level = peak() / 10](float s) { return std::abs(s) >= level; });
  return static_cast<double>(first - samples_.begin()) / kRate;
}

double Recording::level(double from) const {
  constexpr std::size_t kWindow = kRate * 3 / 10;
  const auto heard = std::span(samples_).subspan(std::min<std::size_t>(std::lround(from * kRate), samples_.size()));
  const auto window = heard.first(std::min(kWindow, heard.size()));
  // Dividing by the full window of 13230 samples, even where fewer are left, is what counts the
  // missing ones as silence. With no sample left the result is minus infinity.
  return 10 * std::log10(dot(window, window) / kWindow);
}

double Recording::strengthAt(double hertz) const {
  constexpr int kCount = kRate / 3;
  constexpr int kStride = 4;  // Plenty for pitches up to 1 kHz.
  std::complex<double> sum;
  for (int i = 0; i < kCount; i += kStride) {
    const double window = std::pow(std::sin(std::numbers::pi * i / kCount), 2);
    sum += samples_.at(i) * window * std::polar(1.0, 2 * std::numbers::pi * hertz * i / kRate);
  }
  // A sine of amplitude A adds up to about A/4 per term: half for the rotation, half for the mean
  // of the window. The factor 4 gives A back.
  return 4 * std::abs(sum) * kStride / kCount;
}

int Recording::centsFrom(double hertz) const {
  // Pairs compare by strength first, then by cents, so of equal strengths the sharper one wins; a
  // silent recording gives 100.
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

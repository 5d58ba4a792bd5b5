#include "bake/sound/mix.h"

#include "bake/sound/filter.h"
#include "bake/sound/synth.h"

namespace tessaly::bake {
namespace {

void addInto(Samples& sum, const Samples& part, std::size_t start) {
  for (std::size_t i = 0; i < part.size() && start + i < sum.size(); ++i) sum[start + i] += part[i];
}

Samples playLayers(const Sound& sound, SoundFont& font) {
  Samples sum(samplesIn(sound.length));
  std::mt19937 random;  // The default seed: the same source gives the same noise.
  for (const Layer& layer : sound.layers) {
    int stroke = 0;
    for (int round = 0; round < layer.times; ++round) {
      for (const Glide& pitch : layer.pitches) {
        addInto(sum, strike(layer, pitch, font, random), samplesIn(layer.at + layer.every * stroke++));
      }
    }
  }
  return sum;
}

// Dulled echoes at spacings with no common measure, so that they blur into a small room.
void addRoom(Samples& samples, double amount) {
  constexpr double kRingSeconds = 0.7;  // To fall by 60 dB.
  constexpr double kWallCutoff = 5000;
  const Samples dry = samples;
  for (const std::size_t spacing : {1031, 1223, 1427, 1619, 1871, 2087}) {
    const double feedback = fromDecibels(-60 * secondsAt(spacing) / kRingSeconds);
    Samples echo(dry.size());
    Filter wall;
    for (std::size_t i = spacing; i < echo.size(); ++i) {
      const double heard = amount / 3 * dry[i - spacing] + echo[i - spacing];
      echo[i] = static_cast<float>(feedback * wall.next(heard, kWallCutoff).low);
    }
    addInto(samples, echo, 0);
  }
}

void fadeEnd(Samples& samples) {
  const std::size_t count = std::min(samplesIn(0.05), samples.size() / 3);
  for (std::size_t left = 0; left < count; ++left) {
    const float share = static_cast<float>(left) / static_cast<float>(count);
    samples[samples.size() - 1 - left] *= share * share;
  }
}

// The level of the first `kLevelSeconds`, silence after a short sound's end included: about what a player hears of a
// tap before the next.
double levelOf(const Samples& samples) {
  const std::size_t window = samplesIn(kLevelSeconds);
  double energy = 0;
  for (std::size_t i = 0; i < std::min(window, samples.size()); ++i) energy += samples[i] * samples[i];
  return std::sqrt(energy / static_cast<double>(window));
}

// Amplifies by `gain`, but dips smoothly around whatever would pass `peak`.
Samples limited(Samples samples, double gain, double peak) {
  const double dipStep = std::exp(1 / (0.001 * kSampleRate));
  const double recoveryStep = std::exp(1 / (0.012 * kSampleRate));
  std::vector<double> gains(samples.size(), gain);
  for (std::size_t i = 0; i < gains.size(); ++i) {
    if (i > 0) gains[i] = std::min(gain, gains[i - 1] * recoveryStep);
    if (gains[i] * std::abs(samples[i]) > peak) gains[i] = peak / std::abs(samples[i]);
  }
  for (std::size_t i = gains.size() - 1; i > 0; --i) gains[i - 1] = std::min(gains[i - 1], gains[i] * dipStep);
  for (std::size_t i = 0; i < gains.size(); ++i) samples[i] *= static_cast<float>(gains[i]);
  return samples;
}

// Holding peaks down costs loudness, so the gain is found in a few rounds.
Samples levelled(const Samples& samples, const Sound& sound) {
  constexpr int kRounds = 5;
  Samples result = samples;
  double gain = 1;
  for (int round = 0; round < kRounds; ++round) {
    gain *= fromDecibels(sound.loudness) / levelOf(result);
    result = limited(samples, gain, sound.peak);
  }
  return result;
}

}  // namespace

Samples mix(const Sound& sound, SoundFont& font) {
  Samples samples = playLayers(sound, font);
  if (sound.room > 0) addRoom(samples, sound.room);
  fadeEnd(samples);
  if (peakOf(samples) == 0) fail("it is silent");
  return levelled(samples, sound);
}

}  // namespace tessaly::bake

/*
 * Makes one stroke of a layer, from raw wave to finished level. A source fills the samples, either
 * from the font or from an oscillator, and then the filters, the drive and the envelope change
 * them in place. Levels on the way are free, because the last step scales the peak to the layer's
 * gain. Noise and crackle draw from the caller's generator, so their samples depend on what was
 * drawn from it before.
 */
#include "bake/sound/synth.h"

#include <algorithm>

#include "bake/sound/filter.h"
#include "bake/sound/scale.h"

namespace tessaly::bake {
namespace {

// Interpolates by ratio, which the ear hears as an even slide: a quarter of the way through {200,
// 400, 800}, place is 0.5 and the result 200 * 2^0.5, about 283. A glide of one value, or the end
// of the stroke, gives the last value. The glide must not be empty.
double hertzAt(const Glide& glide, double progress) {
  const double place = progress * static_cast<double>(glide.size() - 1);
  const auto from = static_cast<std::size_t>(place);
  if (from + 1 >= glide.size()) return glide.back();
  return glide[from] * std::pow(glide[from + 1] / glide[from], place - static_cast<double>(from));
}

// A saw with its jump rounded off over two samples, which keeps high notes free of aliasing.
double saw(double phase, double step) {
  const auto square = [](double x) { return x * x; };
  const double ramp = 2 * phase - 1;
  // At phase 0 this gives -1 + 1 = 0, and the next line nears 1 - 1 = 0 as the phase nears 1, so
  // both sides of the jump meet. One step away from it the correction has shrunk to 0.
  if (phase < step) return ramp + square(1 - phase / step);
  if (phase > 1 - step) return ramp - square(1 - (1 - phase) / step);
  return ramp;
}

double waveAt(Wave wave, double phase, double step, std::mt19937& random) {
  const auto noise = [&] { return 2.0 * static_cast<double>(random()) / std::mt19937::max() - 1; };
  switch (wave) {
    case Wave::Triangle: return std::asin(std::sin(kTurn * phase));
    // Two saws half a turn apart cancel each other's slope: at phase 0.25 this is -0.5 - 0.5 = -1,
    // at 0.75 it is 1. Both edges inherit the rounding.
    case Wave::Square: return saw(phase, step) - saw(std::fmod(phase + 0.5, 1), step);
    case Wave::Saw: return saw(phase, step);
    case Wave::Noise: return noise();
    // The size of the noise is spread evenly over 0 to 1, so it falls below `step` hertz times a
    // second on average.
    case Wave::Crackle: return std::abs(noise()) < step ? noise() : 0;
    default: return std::sin(kTurn * phase);
  }
}

Samples oscillate(const Layer& layer, const Glide& pitch, std::mt19937& random) {
  Samples samples(samplesIn(layer.length));
  double phase = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double time = secondsAt(i);
    const double semitones = layer.transpose + layer.vibrato * std::sin(kTurn * layer.wobble * time);
    const double step = hertzAt(pitch, time / layer.length) * std::exp2(semitones / 12) / kSampleRate;
    samples[i] = static_cast<float>(waveAt(layer.wave, phase, step, random));
    // Adding up steps, rather than multiplying time by pitch, keeps the wave unbroken while the
    // pitch slides. The phase must stay below 1 for `saw`.
    phase = std::fmod(phase + step, 1);
  }
  return samples;
}

Samples source(const Layer& layer, const Glide& pitch, SoundFont& font, std::mt19937& random) {
  const int velocity = static_cast<int>(layer.velocity);
  const std::size_t count = samplesIn(layer.length);
  switch (layer.wave) {
    case Wave::Instrument:
      // A recording takes only the first frequency of the glide; vibrato does not reach it.
      return font.play({0, layer.patch, keyOfHertz(pitch.front()) + layer.transpose, velocity}, count);
    case Wave::Drum: return font.play({SoundFont::kDrumBank, 0, static_cast<double>(layer.patch), velocity}, count);
    default: return oscillate(layer, pitch, random);
  }
}

// From 1 down to 0 and back. It starts open, so that a wobbling note speaks at once.
double openness(const Layer& layer, double time) { return (1 + std::cos(kTurn * layer.wobble * time)) / 2; }

void filter(Samples& samples, const Layer& layer, const Glide& cutoff, double Filter::Bands::*band) {
  if (cutoff.empty()) return;
  Filter state;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double time = secondsAt(i);
    // A sweep of 1 doubles the cutoff when fully open. Without wobble the openness stays at 1, so
    // the sweep then raises the cutoff for the whole stroke.
    const double hertz = hertzAt(cutoff, time / layer.length) * std::exp2(layer.sweep * openness(layer, time));
    samples[i] = static_cast<float>(state.next(samples[i], hertz, layer.resonance).*band);
  }
}

// With a decay of 0.5 the level is a tenth half a second after the attack. The release is squared,
// so halfway through it a quarter is left.
double envelopeAt(const Layer& layer, double time) {
  const double rise = std::min(time / layer.attack, 1.0);
  const double fall = layer.decay > 0 ? fromDecibels(-20 * std::max(time - layer.attack, 0.0) / layer.decay) : 1;
  const double end = std::min((layer.length - time) / layer.release, 1.0);
  return rise * fall * end * end * (1 - layer.tremolo * (1 - openness(layer, time)));
}

void scaleToPeak(Samples& samples, double wanted) {
  const double peak = peakOf(samples);
  // Nothing can be scaled up from zero. A crackle too slow to tick within its stroke ends here.
  if (peak == 0) fail("a layer is silent");
  for (float& sample : samples) sample *= static_cast<float>(wanted / peak);
}

}  // namespace

Samples strike(const Layer& layer, const Glide& pitch, SoundFont& font, std::mt19937& random) {
  Samples samples = source(layer, pitch, font, random);
  filter(samples, layer, layer.lowpass, &Filter::Bands::low);
  filter(samples, layer, layer.bandpass, &Filter::Bands::band);
  filter(samples, layer, layer.highpass, &Filter::Bands::high);
  if (layer.drive > 0) {
    // Scaling first makes the drive act alike on loud and quiet sources: at 3 the peak becomes
    // 0.995 and a sample a tenth as high 0.291.
    scaleToPeak(samples, layer.drive);
    for (float& sample : samples) sample = std::tanh(sample);
  }
  // The envelope follows the drive, which would otherwise flatten the attack and the decay.
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= static_cast<float>(envelopeAt(layer, secondsAt(i)));
  scaleToPeak(samples, fromDecibels(layer.gain));
  return samples;
}

}  // namespace tessaly::bake

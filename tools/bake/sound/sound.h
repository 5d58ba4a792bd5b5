// What a sound designer can say about a sound. The fields are named as in the sources; times are in seconds.
#pragma once

#include <string>
#include <vector>

namespace tessaly::bake {

// Frequencies in hertz, evenly spaced over a stroke, with an even slide in pitch from each to the next.
using Glide = std::vector<double>;

enum class Wave { Sine, Triangle, Square, Saw, Noise, Crackle, Instrument, Drum };

// One source of sound with its filters and its envelope. It may be struck several times.
struct Layer {
  Wave wave = Wave::Sine;
  std::vector<Glide> pitches{{440}};  // One stroke each. Crackle's pitch is its ticks a second.
  int patch = 0;                      // The General MIDI program of an instrument, or key of a drum.
  double velocity = 100;
  double transpose = 0;  // Semitones.

  double at = 0;
  double length = 0;  // Of one stroke.
  double every = 0;   // From one stroke to the next; 0 makes a chord.
  double times = 1;   // How often the list of pitches is played.

  double gain = 0;  // Decibels.
  double attack = 0.001;
  double decay = 0;  // The time it takes to fall by 20 dB; 0 holds the level.
  double release = 0.02;

  Glide lowpass;
  Glide bandpass;
  Glide highpass;
  double resonance = 0.7;
  double drive = 0;

  double wobble = 0;   // Hertz of the slow wave that the next three follow.
  double vibrato = 0;  // Semitones.
  double tremolo = 0;  // 0 to 1.
  double sweep = 0;    // Octaves by which the filters open.
};

constexpr double kLevelSeconds = 0.3;

struct Sound {
  std::string file;
  std::string text;  // The lines it was read from.
  double length = 0;
  double loudness = -18;  // Decibels below full scale, of the mean square over its first `kLevelSeconds`.
  double peak = 0.7;      // Whatever would pass this is held down, well below where the game's mixer limits.
  double room = 0;        // How much reverberation is added, 0 to 1.
  std::vector<Layer> layers;
};

}  // namespace tessaly::bake

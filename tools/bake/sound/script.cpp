/*
 * Reads a script line by line: a heading opens a new sound, and a line after it adds a layer to
 * the newest one. Settings are name=value pairs, looked up in tables that say which field to write
 * and, for plain numbers, the range allowed. The code relies on fail not returning.
 */
#include "bake/sound/script.h"

#include <charconv>
#include <map>
#include <span>

#include "bake/files.h"
#include "bake/sound/scale.h"
#include "bake/text.h"

namespace tessaly::bake {
namespace {

using Words = std::span<const std::string>;

constexpr double kMaxSeconds = 10;

// Where a setting is stored in its owner, and the inclusive range that it must lie in.
template <typename Owner>
struct Number {
  double Owner::*field;
  double min;
  double max;
};

const std::map<std::string, Number<Sound>> kSoundNumbers{
    {"length", {&Sound::length, 0.01, kMaxSeconds}},
    {"loudness", {&Sound::loudness, -60, 0}},
    {"peak", {&Sound::peak, 0.01, 1}},
    {"room", {&Sound::room, 0, 1}},
};

// Numbers are read as doubles, "times" too: the mixer plays 3 rounds for 2.5.
const std::map<std::string, Number<Layer>> kLayerNumbers{
    {"velocity", {&Layer::velocity, 1, 127}},    {"transpose", {&Layer::transpose, -48, 48}},
    {"at", {&Layer::at, 0, kMaxSeconds}},        {"length", {&Layer::length, 0.001, kMaxSeconds}},
    {"every", {&Layer::every, 0, kMaxSeconds}},  {"times", {&Layer::times, 1, 100}},
    {"gain", {&Layer::gain, -60, 60}},           {"attack", {&Layer::attack, 0.0001, kMaxSeconds}},
    {"decay", {&Layer::decay, 0, kMaxSeconds}},  {"release", {&Layer::release, 0.0001, kMaxSeconds}},
    {"resonance", {&Layer::resonance, 0.1, 50}}, {"drive", {&Layer::drive, 0, 50}},
    {"wobble", {&Layer::wobble, 0, 2000}},       {"vibrato", {&Layer::vibrato, 0, 48}},
    {"tremolo", {&Layer::tremolo, 0, 1}},        {"sweep", {&Layer::sweep, 0, 10}},
};

// Kept apart from the numbers because a cutoff is a glide: it can move, and can be given as note
// names.
const std::map<std::string, Glide Layer::*> kFilters{
    {"lowpass", &Layer::lowpass},
    {"bandpass", &Layer::bandpass},
    {"highpass", &Layer::highpass},
};

const std::map<std::string, Wave> kWaves{
    {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"square", Wave::Square},         {"saw", Wave::Saw},
    {"noise", Wave::Noise}, {"crackle", Wave::Crackle},   {"instrument", Wave::Instrument}, {"drum", Wave::Drum},
};

template <typename Meaning>
const Meaning& lookUp(const std::map<std::string, Meaning>& vocabulary, const std::string& word) {
  const auto found = vocabulary.find(word);
  if (found == vocabulary.end()) fail("unknown word \"{}\"", word);
  return found->second;
}

// The whole text must be the number, so "5x" is refused. The range test is negated as a whole so
// that NaN, which fails every comparison, is refused too.
double readNumber(const std::string& text, double min, double max) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || !(min <= value && value <= max)) {
    fail("\"{}\" is not a number from {} to {}", text, min, max);
  }
  return value;
}

// Points are note names or hertz, which may be mixed: "C4>880" goes from about 261.6 to 880. Names
// are tried first, and only plain numbers are held to the range.
Glide readGlide(const std::string& text) {
  Glide glide;
  for (const auto& point : split(text, '>')) {
    const auto key = keyNamed(point);
    glide.push_back(key ? hertzOfKey(*key) : readNumber(point, 1, 20000));
  }
  if (glide.empty()) fail("a pitch is missing");
  return glide;
}

std::pair<std::string, std::string> readSetting(const std::string& word) {
  const auto pieces = split(word, '=');
  if (pieces.size() != 2) fail("\"{}\" is not of the form name=value", word);
  return {pieces[0], pieces[1]};
}

template <typename Owner>
void set(Owner& owner, const Number<Owner>& number, const std::string& text) {
  owner.*number.field = readNumber(text, number.min, number.max);
}

// sound FILE name=value ...
Sound readHeading(Words words) {
  if (words.size() < 2 || !(words[1].ends_with(".mp3") || words[1].ends_with(".wav"))) {
    fail("a sound needs a file name that ends in .mp3 or .wav");
  }
  Sound sound{.file = words[1]};
  for (const auto& word : words.subspan(2)) {
    const auto [name, value] = readSetting(word);
    set(sound, lookUp(kSoundNumbers, name), value);
  }
  // The table allows no length below 0.01, so 0 can only mean that none was given.
  if (sound.length == 0) fail("a sound needs a length");
  return sound;
}

// WAVE [PATCH] name=value ...
Layer readLayer(Words words, const Sound& sound) {
  Layer layer{.wave = lookUp(kWaves, words[0])};
  const bool sampled = layer.wave == Wave::Instrument || layer.wave == Wave::Drum;
  // A missing patch is read as an empty text, which is no number and fails. Past this line a
  // sampled layer therefore has at least two words, as the subspan below needs.
  if (sampled) layer.patch = static_cast<int>(readNumber(words.size() > 1 ? words[1] : "", 0, 127));

  for (const auto& word : words.subspan(sampled ? 2 : 1)) {
    const auto [name, value] = readSetting(word);
    if (name == "pitch") {
      // The list replaces the pitches held so far, so the last "pitch" on a line counts.
      // "C4,E4>G4" makes two glides, which the mixer plays as separate strokes.
      layer.pitches.clear();
      for (const auto& glide : split(value, ',')) layer.pitches.push_back(readGlide(glide));
    } else if (kFilters.contains(name)) {
      layer.*kFilters.at(name) = readGlide(value);
    } else {
      set(layer, lookUp(kLayerNumbers, name), value);
    }
  }
  // Checked before the length is derived, which keeps that above zero: in a sound of 2 seconds, a
  // layer at 0.5 gets 1.5 by default.
  if (layer.at >= sound.length) fail("the layer starts after the sound's end");
  if (layer.length == 0) layer.length = sound.length - layer.at;
  return layer;
}

void readLine(const std::string& line, std::vector<Sound>& sounds) {
  const auto words = wordsOf(line);
  if (words.at(0) == "sound") {
    sounds.push_back(readHeading(words));
  } else if (sounds.empty()) {
    fail("a layer must follow a \"sound\" line");
  } else {
    // The layer needs its sound's length, which is why the heading has to be complete before any
    // layer is read.
    sounds.back().layers.push_back(readLayer(words, sounds.back()));
  }
  // Reached only once the line has been read without failing; the sound thus keeps the text of its
  // heading and layers, in order.
  sounds.back().text += line + '\n';
}

}  // namespace

std::vector<Sound> readSounds(const std::string& script) {
  std::vector<Sound> sounds;
  for (const Line& line : linesOf(script)) {
    // Hands the line's number along with the work, since the readers themselves do not know which
    // line they are on.
    within(fmt::format("line {}", line.number), [&] { readLine(line.text, sounds); });
  }
  return sounds;
}

}  // namespace tessaly::bake

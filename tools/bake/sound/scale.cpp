/*
 * Converts between note names, MIDI keys and frequencies, and lists the game's notes.
 */
#include "bake/sound/scale.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <regex>

namespace tessaly::bake {
namespace {

constexpr std::string_view kLetters = "CDEFGAB";
constexpr std::array kSemitones{0, 2, 4, 5, 7, 9, 11};

}  // namespace

std::vector<ScaleNote> gameScale() {
  std::vector<ScaleNote> scale;
  for (int octave = 1; octave <= 3; ++octave) {
    for (int degree = 1; degree <= 7; ++degree) {
      // Octave 3, degree 7 gives "B5" with code 37.
      scale.push_back({fmt::format("{}{}", kLetters[degree - 1], octave + 2), 10 * octave + degree});
    }
  }
  return scale;
}

std::optional<int> keyNamed(const std::string& name) {
  static const std::regex kName("[A-G][#b]?[0-8]");
  if (!std::regex_match(name, kName)) return std::nullopt;
  // Without an accidental, the second character is the octave's digit and this is 0.
  const int accidental = (name[1] == '#') - (name[1] == 'b');
  const int octave = name.back() - '0';
  // "Bb2" gives 12 * 3 + 11 - 1 = 46.
  return 12 * (octave + 1) + kSemitones[kLetters.find(name.front())] + accidental;
}

// Key 69 is 440 Hz, and 12 keys double it.
double hertzOfKey(int key) { return 440 * std::exp2((key - 69) / 12.0); }
double keyOfHertz(double hertz) { return 69 + 12 * std::log2(hertz / 440); }

}  // namespace tessaly::bake

// Note names, MIDI keys and the game's note codes.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tessaly::bake {

struct ScaleNote {
  std::string name;  // "C4" is middle C.
  int code;          // Octave 1 to 3, then degree 1 to 7: 21 is middle C.
};

// The 21 notes that the game can play: three octaves of C major, from C3 up.
std::vector<ScaleNote> gameScale();

// The MIDI key of a name such as "C4", "F#5" or "Bb2".
std::optional<int> keyNamed(const std::string& name);

double hertzOfKey(int key);
double keyOfHertz(double hertz);

}  // namespace tessaly::bake

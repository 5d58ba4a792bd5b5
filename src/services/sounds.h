// The files that the game plays, and how the player's choice of voice picks among them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"

namespace tessaly {

/// As stored under `kSoundModeKey`. Any other stored value plays no songs, and buttons as the piano does.
enum class SoundMode : int { Piano = 1, Guitar = 2, Drum = 3, Dubstep = 4, Click = 9, Off = 10 };
inline constexpr std::string_view kSoundModeKey = "soundMode";

inline constexpr std::string_view kClickFile = "click.mp3";

constexpr bool isInstrument(SoundMode mode) { return mode >= SoundMode::Piano && mode <= SoundMode::Dubstep; }

/// A note's code is its octave, 1 to 3, and then its degree, 1 to 7: 21 is middle C.
std::string noteFile(SoundMode voice, int code);
int drawNote(Random& random);

enum class Effect {
  winSound,
  newBestSound,
  cameraSound,
  startInSound,
  startOutSound,
  coinSound,
  ontoGroundSound,
  breakSound2,
  dropSound,
  teleportSound,
  surpriseSound,
  flashbangSound,
  brokenSound,
  burningSound,
  jumpSmallSound,
  jumpBigSound,
  swingSound,
  rocketSound,
  extrudeSound,
  mergeSound,
  perfectScoreSound,
  putDownSound,
  stickUpSound,
  getScoreSound,
};

std::string_view effectFile(Effect effect);
std::string_view gameOverFile(SoundMode mode);

/// All of the above.
std::span<const std::string> allSoundFiles();
/// What a screen keeps ready to play at once: the notes of `voice`, the effects, the click and the game-over sounds.
std::vector<std::string> warmSoundFiles(SoundMode voice);

}  // namespace tessaly

/*
 * Maps voices, note codes and effects to file names, and gathers those names into lists for
 * loading. `soundFilesOf` builds both lists, the full one and the one for a single voice, from the
 * same tables that the single lookups use, so a row added to a table reaches them all.
 */
#include "services/sounds.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <vector>

namespace tessaly {
namespace {

// Listed one by one because the codes have gaps: after 17 comes 21.
constexpr std::array kNotes{11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27, 31, 32, 33, 34, 35, 36, 37};

struct EffectRow {
  Effect effect;
  std::string_view file;
};

constexpr auto kEffects = std::to_array<EffectRow>({
    {Effect::winSound, "cheer.mp3"},
    {Effect::newBestSound, "newBest.wav"},
    {Effect::cameraSound, "camera.wav"},
    {Effect::startInSound, "start_in.wav"},
    {Effect::startOutSound, "start_out.wav"},
    {Effect::coinSound, "sfx_point.mp3"},
    {Effect::ontoGroundSound, "klubb_kross1.wav"},
    {Effect::breakSound2, "break2.mp3"},
    {Effect::dropSound, "tileDrop.wav"},
    {Effect::teleportSound, "teleport2.mp3"},
    {Effect::surpriseSound, "surprise.wav"},
    {Effect::flashbangSound, "flashbang2.mp3"},
    {Effect::brokenSound, "broken.wav"},
    {Effect::burningSound, "burning.mp3"},
    {Effect::jumpSmallSound, "jumpSmall.mp3"},
    {Effect::jumpBigSound, "jumpBig.mp3"},
    {Effect::swingSound, "swing.mp3"},
    {Effect::rocketSound, "rocket.mp3"},
    {Effect::extrudeSound, "extrude.mp3"},
    {Effect::mergeSound, "merge.wav"},
    {Effect::perfectScoreSound, "perfectScore.mp3"},
    {Effect::putDownSound, "putDown.wav"},
    {Effect::stickUpSound, "stickUp.wav"},
    {Effect::getScoreSound, "getScore.mp3"},
});

// Piano has no prefix, and neither has any mode without notes of its own: code 21 is "g21.mp3" for
// Guitar but "21.mp3" for Piano, Click and Off.
std::string_view prefixOf(SoundMode voice) {
  switch (voice) {
    case SoundMode::Guitar: return "g";
    case SoundMode::Drum: return "d";
    case SoundMode::Dubstep: return "ds";
    default: return "";
  }
}

// Both game-over files go in whatever the voices. One voice gives 3 + 21 + 24 = 48 names, all four
// give 111.
std::vector<std::string> soundFilesOf(std::initializer_list<SoundMode> voices) {
  std::vector<std::string> files{std::string(kClickFile), std::string(gameOverFile(SoundMode::Piano)),
                                 std::string(gameOverFile(SoundMode::Click))};
  for (const SoundMode voice : voices) {
    for (const int code : kNotes) files.push_back(noteFile(voice, code));
  }
  for (const EffectRow& row : kEffects) files.emplace_back(row.file);
  return files;
}

}  // namespace

std::string noteFile(SoundMode voice, int code) { return fmt::format("{}{}.mp3", prefixOf(voice), code); }

int drawNote(Random& random) { return random.pick(kNotes); }

// The result of the search is used without a check for the end, so every `Effect` must have a row
// in `kEffects`.
std::string_view effectFile(Effect effect) { return std::ranges::find(kEffects, effect, &EffectRow::effect)->file; }

std::string_view gameOverFile(SoundMode mode) { return mode == SoundMode::Click ? "over.mp3" : "error_piano.mp3"; }

std::span<const std::string> allSoundFiles() {
  // Built on the first call and kept, so the returned span stays valid.
  static const std::vector<std::string> kFiles =
      soundFilesOf({SoundMode::Piano, SoundMode::Guitar, SoundMode::Drum, SoundMode::Dubstep});
  return kFiles;
}

std::vector<std::string> warmSoundFiles(SoundMode voice) {
  // Buttons play the piano's notes when there is no instrument.
  return isInstrument(voice) ? soundFilesOf({voice}) : soundFilesOf({SoundMode::Piano});
}

}  // namespace tessaly

/*
 * Turns taps, buttons and results into sounds that suit the current sound mode. A song is a
 * NoteStream, a song number with a counter: playNext moves the counter on, and playNote looks that
 * position up in the song's file and plays the note found there. The two streams advance
 * independently, so two players can each tap out a song.
 */
#include "services/music_manage.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/content/assets.h"
#include "engine/core/settings.h"
#include "engine/nodes/sprite.h"
#include "services/random_jump.h"
#include "services/shop_goods.h"
#include "services/songs.h"
#include "services/stored_keys.h"

namespace tessaly {

// A random song is drawn once, in first_, and second_ takes the number after it, or 0 after the
// last song. So first_ must stay declared before second_.
MusicManage::MusicManage(Context& context)
    : Layer(context),
      soundMode_(static_cast<SoundMode>(settings().get(kSoundModeKey, static_cast<int>(SoundMode::Piano)))),
      first_(streamOf(settings().get(kSongKey, kRandomSong))),
      second_{first_.numMusic < kSongCount - 1 ? first_.numMusic + 1 : 0} {
  // The others' notes are let go of with the screen before; a note must sound the moment it is tapped.
  for (const std::string& file : warmSoundFiles(soundMode_)) context.assets.preload(file);
  if (const int background = chosenBackground(settings()); background != kPlainBackground) {
    add<Sprite>({.at = kCenter}, fmt::format("scene{}.jpg", background));
  }
}

void MusicManage::setSoundMode(SoundMode mode) {
  soundMode_ = mode;
  // The new mode uses other files, which are loaded now so that the next tap does not wait for
  // them.
  for (const std::string& file : warmSoundFiles(soundMode_)) context().assets.preload(file);
}

void MusicManage::play(Effect effect) {
  if (soundMode_ != SoundMode::Off) context().assets.play(effectFile(effect));
}

void MusicManage::overSound() {
  if (soundMode_ != SoundMode::Off) context().assets.play(gameOverFile(soundMode_));
}

void MusicManage::buttonSound() {
  if (soundMode_ == SoundMode::Off) return;
  context().assets.play(soundMode_ == SoundMode::Click ? std::string(kClickFile)
                                                       : noteFile(soundMode_, drawNote(random())));
}

void MusicManage::startAutoPlay(int numMusic) {
  // Without this, the timer of an earlier preview would go on and advance the same stream as the
  // new one.
  stopAutoPlay();
  first_ = streamOf(numMusic);
  every(songAt(first_.numMusic).previewPace, &MusicManage::playMusic);
}

void MusicManage::randMode() { jumpToRandomMode(context(), settings().get(key::kModeNums, 0)); }

std::string MusicManage::songTitle() const { return fmt::format("Music : {}", songAt(first_.numMusic).name); }

Seconds MusicManage::adsPopUpTime() const {
  // The bounds only keep a damaged value countable in ticks; unlike std::clamp, these also take a NaN.
  constexpr float kLongest = 3600;
  // A stored -3 gives 0, 5000 gives 3600, and a NaN gives 0, since fmax returns its other
  // argument.
  return Seconds(std::fmin(std::fmax(settings().get(key::kAdsPopUpTime, 0.5f), 0.0f), kLongest));
}

MusicManage::NoteStream MusicManage::streamOf(int numMusic) const {
  // The counter is left at 0, so the stream starts before its first note.
  return {numMusic == kRandomSong ? random().getRandomNumber(0, kSongCount) : numMusic};
}

void MusicManage::playNext(NoteStream& stream) {
  // Positions run from 1 to wrap - 1: with a wrap of 5 the notes are 1, 2, 3, 4 and then 1 again.
  if (++stream.noteCounter >= songAt(stream.numMusic).wrap) stream.noteCounter = 1;
  playNote(stream.numMusic, stream.noteCounter);
}

void MusicManage::playNoteAt(int position) {
  // The counter of first_ is not touched, so playMusic later continues where it was.
  playNote(first_.numMusic, position < songAt(first_.numMusic).wrap ? position : 1);
}

void MusicManage::playNote(int numMusic, int position) {
  Assets& assets = context().assets;
  if (soundMode_ == SoundMode::Click) {
    assets.play(kClickFile);
  } else if (isInstrument(soundMode_)) {
    // The file's keys are positions written as decimal text. A code of 0 is a rest and plays
    // nothing, whereas in click mode every position sounds.
    const auto code = static_cast<int>(assets.plist(songAt(numMusic).file)[std::to_string(position)].number());
    if (code != 0) assets.play(noteFile(soundMode_, code));
  }
}

}  // namespace tessaly

#pragma once

#include <string>

#include "engine/nodes/layer.h"
#include "services/sounds.h"

namespace tessaly {

/// A screen's sound: the song that its taps play, its effects and its buttons. It also shows the background picture
/// from the shop, so it belongs at `kDepth`; hiding it hides only that picture.
class MusicManage final : public Layer {
 public:
  static constexpr int kDepth = -1;

  explicit MusicManage(Context& context);

  /// The next note of the song.
  void playMusic() { playNext(first_); }
  /// The next note of the following song, for a second player.
  void playMusic2() { playNext(second_); }
  /// The song's position of the last note that `playMusic` played; 0 before the first.
  int noteCounter() const { return first_.noteCounter; }
  /// Plays the note at `position` of the song, or its first note at or past its end, and moves on from nothing.
  void playNoteAt(int position);
  void play(Effect effect);
  void overSound();
  void buttonSound();

  /// Plays song `numMusic`, or a random one for `kRandomSong`, round and round from its start.
  void startAutoPlay(int numMusic);
  void stopAutoPlay() { unscheduleAll(); }

  /// Ends the running scene for a mode drawn at random.
  void randMode();

  SoundMode soundMode() const { return soundMode_; }
  void setSoundMode(SoundMode mode);
  std::string songTitle() const;
  /// How long after a result the interstitial is asked for.
  Seconds adsPopUpTime() const;

 private:
  struct NoteStream {
    int numMusic = 0;
    int noteCounter = 0;
  };

  NoteStream streamOf(int numMusic) const;
  void playNext(NoteStream& stream);
  void playNote(int numMusic, int position);

  SoundMode soundMode_;
  NoteStream first_;
  NoteStream second_;
};

}  // namespace tessaly

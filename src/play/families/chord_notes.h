#pragma once

#include "engine/scene/node.h"
#include "services/music_manage.h"

namespace tessaly {

/// Fingers that land together sound as one note: after a note the song rests for a moment.
class ChordNotes final : public Node {
 public:
  using Node::Node;

  void play(MusicManage& music) {
    if (isResting_) return;
    isResting_ = true;
    music.playMusic();
    after(0.05s, &ChordNotes::endRest);
  }

 private:
  void endRest() { isResting_ = false; }

  bool isResting_ = false;
};

}  // namespace tessaly

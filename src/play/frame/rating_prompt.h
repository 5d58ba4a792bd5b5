#pragma once

#include "engine/nodes/layer.h"
#include "play/frame/result_buttons.h"

namespace tessaly {

/// Asks the player to rate the game, and keeps the result buttons disabled until there is an answer.
class RatingPrompt final : public ColorLayer {
 public:
  /// Counts a finished game, of whatever mode, and says whether it is time to ask.
  static bool countGame(Settings& settings);

  RatingPrompt(Context& context, ResultButtons& buttons, MusicManage& music);

 private:
  void yesButton_callback();
  void close(bool rated);

  ResultButtons& buttons_;
  MusicManage& music_;
};

}  // namespace tessaly

#pragma once

#include <SDL.h>

namespace tessaly {

/// Whether the game is in front of the player, as an app on a phone is in the foreground. On a desktop that is while
/// its window is shown and holds the keyboard focus. A window that has never had the focus, as where no window
/// manager hands it out, is in front whenever it is shown.
class Presence {
 public:
  void handle(const SDL_Event& event);
  bool inFront() const { return shown_ && (focused_ || !everFocused_); }

 private:
  bool shown_ = true;
  bool focused_ = false;
  bool everFocused_ = false;
};

}  // namespace tessaly

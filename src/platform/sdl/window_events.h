#pragma once

#include <SDL.h>

#include <optional>

#include "engine/core/geometry.h"

namespace tessaly {

/// What the window system has done to the game's window, as one event tells it.
struct WindowNews {
  /// The game has come to the front (true) or left it (false). Leaving it cuts every press: its end is heard in
  /// another window, if at all.
  std::optional<bool> inFront;
  /// The window system no longer shows what the window last showed, or shows the window anew: the next frame is drawn
  /// whole, even in the background.
  bool pictureLost = false;
  /// The window's new size, in the units of mouse events.
  std::optional<Size> size;
};

/// The one reader of SDL's window events. The game is in front of the player, as an app on a phone is in the
/// foreground, while its window is shown and holds the keyboard focus. A window that has never had the focus, as
/// where no window manager hands it out, is in front whenever it is shown.
class WindowEvents {
 public:
  /// Any event may be read; only what concerns the window makes news.
  WindowNews read(const SDL_Event& event);
  bool inFront() const { return shown_ && (focused_ || !everFocused_); }

 private:
  bool shown_ = true;
  bool focused_ = false;
  bool everFocused_ = false;
};

}  // namespace tessaly

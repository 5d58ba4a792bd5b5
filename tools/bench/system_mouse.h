// The display's own pointer, pressed as a player's mouse presses it.
#pragma once

#include <SDL_rect.h>

#include <chrono>
#include <memory>
#include <thread>

namespace tessaly {

/// Moves and presses the pointer of the X11 display through its XTest extension, from a thread of its own: the press
/// reaches the game through the window system and SDL's events while the game's loop runs on, as a player's does.
class SystemMouse {
 public:
  /// Throws `std::runtime_error` where there is no X11 display or no XTest.
  SystemMouse();
  ~SystemMouse();
  SystemMouse(const SystemMouse&) = delete;
  SystemMouse& operator=(const SystemMouse&) = delete;

  /// Moves the pointer to a point of the display, presses there `after` that, holds for `hold` and lets go. Returns at
  /// once, once a tap still under way has let go.
  void tap(SDL_Point onDisplay, std::chrono::microseconds after, std::chrono::milliseconds hold);
  /// Waits until the last tap has let go.
  void finish();
  /// When the last tap's press went to the window system, just before it was sent; read it once `finish` returns.
  std::chrono::steady_clock::time_point pressedAt() const { return pressedAt_; }

 private:
  struct Calls;
  std::unique_ptr<Calls> calls_;
  std::chrono::steady_clock::time_point pressedAt_;
  std::jthread tapping_;
};

}  // namespace tessaly

#pragma once

#include <cstdint>
#include <functional>

#include "engine/engine.h"
#include "engine/ports/host.h"
#include "platform/sdl/input_mapper.h"
#include "platform/sdl/paced_loop.h"
#include "platform/sdl/window.h"

namespace tessaly {

/// Plays a game in a window, in the paced loop. While the game is not in front of the player it stands still, and its
/// sound is paused.
class GameLoop {
 public:
  /// Whether the window has been called forward since the last time this was asked, as it is before each pass.
  using CalledForward = std::function<bool()>;

  /// Without `calledForward` the window never comes forward by itself.
  GameLoop(Window& window, Engine& engine, HostListener& listener, CalledForward calledForward = {});

  /// Until the player closes the window or the game quits. `afterFirstFrame`, if given, runs once the first frame is
  /// shown: what the first frame does not need waits there, behind the picture.
  void run(const std::function<void()>& afterFirstFrame = {});

 private:
  void heard(const WindowNews& news);
  void touch(TouchPhase phase, Finger finger);
  bool tick();

  Window& window_;
  Engine& engine_;
  CalledForward calledForward_;
  Subsystem sensors_{SDL_INIT_SENSOR};
  Owned<SDL_Sensor, SDL_SensorClose> accelerometer_;
  InputMapper input_;
  PacedLoop loop_;
  std::int64_t ticks_ = 0;  ///< Run so far, which the log tells when the game leaves or comes to the front.
};

}  // namespace tessaly

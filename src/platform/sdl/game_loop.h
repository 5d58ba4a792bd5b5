#pragma once

#include <cstdint>

#include "engine/engine.h"
#include "engine/ports/host.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/input_mapper.h"
#include "platform/sdl/presence.h"
#include "platform/sdl/window.h"

namespace tessaly {

/// Runs a game in a window. It sleeps between ticks, but wakes for input, so a note sounds the moment it is tapped.
/// A frame that looks like the one on the display is not drawn. While the game is not in front of the player it
/// stands still, and its sound is paused.
class GameLoop {
 public:
  GameLoop(Window& window, Engine& engine, HostListener& listener);

  /// Until the player closes the window or the game quits.
  void run();

 private:
  void handleEventsUntil(FramePacer::Time deadline);
  /// Until the game comes to the front or the window asks for its picture, and at most a nap.
  void waitInBackground();
  /// Waits until an event comes or the deadline, then handles all that have come.
  void handleEvents(FramePacer::Time deadline);
  void handle(const SDL_Event& event);
  void setInBackground(bool inBackground);
  void touch(TouchPhase phase, Finger finger);
  void tick();
  void draw();

  Window& window_;
  Engine& engine_;
  Subsystem sensors_{SDL_INIT_SENSOR};
  Owned<SDL_Sensor, SDL_SensorClose> accelerometer_;
  Presence presence_;
  InputMapper input_;
  bool closed_ = false;
  std::int64_t ticks_ = 0;  ///< Run so far, which the log tells when the game leaves or comes to the front.
  /// The window system has thrown away what the window showed and asks for it again.
  bool exposed_ = false;
};

}  // namespace tessaly

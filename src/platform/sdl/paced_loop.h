#pragma once

#include <SDL.h>

#include <chrono>
#include <functional>

#include "engine/ports/graphics.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/window.h"
#include "platform/sdl/window_events.h"

namespace tessaly {

/// Runs a game in its window, sixty ticks a second. Between ticks it sleeps, but wakes for input, so that a note
/// sounds the moment it is tapped. After the ticks that are due it draws a frame, unless the frame looks like the one
/// on the display. While the game is not in front it runs no tick, and draws only what the window owes the display.
/// The game and its benchmarks all run in this loop.
class PacedLoop {
 public:
  using Clock = FramePacer::Clock;

  struct Game {
    /// One tick. False once the game has quit.
    std::function<bool()> tick;
    std::function<void(Canvas&)> draw;
    /// Each event but the window's.
    std::function<void(const SDL_Event&)> input = [](const SDL_Event&) {};
    /// What the window's events said, once the loop has heard it.
    std::function<void(const WindowNews&)> window = [](const WindowNews&) {};
  };

  /// What a pass did.
  struct Pass {
    int ticks = 0;  ///< Run.
    int due = 0;    ///< Due since the pass before; beyond `FramePacer::kMostTicksAtOnce` they are dropped.
    bool drawn = false;
    /// The ticks and the frame ran from `start` to `end`, after the wait.
    Clock::time_point start;
    Clock::time_point end;
  };

  PacedLoop(Window& window, Game game);

  /// Waits for the next tick, handling the events that come and taking pictures a step further where there is time
  /// to spare, then runs the ticks that are due and draws. In the background it waits for the front instead, a nap at
  /// most.
  Pass pass();
  /// As `pass`, but runs one tick at once, however many are due.
  Pass passAtOnce();
  /// The player has closed the window, or the game has quit.
  bool closed() const { return closed_; }
  bool inFront() const { return events_.inFront(); }
  /// From now on ticks are due sixty a second, the first at once.
  void restart() { pacer_ = FramePacer(Clock::now()); }
  /// Draws a frame if it differs from the one on the display, or the window owes the display one. Gives whether it
  /// drew.
  bool draw();

 private:
  Pass run(int ticks, int due, Clock::time_point start);
  void waitInBackground();
  /// Waits until an event comes or the deadline, then handles all that have come.
  void handleEvents(Clock::time_point deadline);
  void handle(const SDL_Event& event);

  Window& window_;
  Game game_;
  WindowEvents events_;
  FramePacer pacer_{Clock::now()};
  bool closed_ = false;
  /// The window has asked for its picture while the game was in the background.
  bool lostInBackground_ = false;
};

}  // namespace tessaly

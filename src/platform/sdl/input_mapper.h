#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <set>
#include <utility>

#include "engine/scene/input_listener.h"

namespace tessaly {

/// Makes a phone of a desktop: the mouse and a touch screen are fingers, the arrow keys and an accelerometer are
/// tilt, and Escape is the back key. The mouse wheel is no finger, and goes its own way. On a screen that takes swipes
/// and no tilt, an arrow key is a swipe.
class InputMapper {
 public:
  struct Outputs {
    std::function<void(TouchPhase, Finger)> touch;
    std::function<void(Vec2)> tilt;
    /// The mouse wheel turned over a place, in notches as SDL gives them: they follow the system's natural scrolling.
    std::function<void(Vec2 at, Vec2 notches)> wheel;
    std::function<void()> back;
    /// Whether the screen takes swipes rather than tilt. Without it, the arrows always tilt.
    std::function<bool()> takesSwipes;
  };

  /// How far a swipe by key moves, in its last and only step: far enough for a game that judges the whole travel.
  static constexpr float kKeySwipeStep = 20;

  /// Whether SDL has missed the release of the left mouse button: it still has it down, and the system has it up.
  using ReleaseMissed = std::function<bool()>;
  static bool sdlMissedRelease();

  /// `window` is in the units of mouse events.
  InputMapper(Size window, Outputs outputs, ReleaseMissed releaseMissed = sdlMissedRelease)
      : window_(window), outputs_(std::move(outputs)), releaseMissed_(std::move(releaseMissed)) {}

  /// Any event but the window's, which `WindowEvents` reads.
  void handle(const SDL_Event& event);
  /// Reports what comes once a tick: the mouse's move and the tilt.
  void beforeTick();
  /// In the units of mouse events.
  void resize(Size window) { window_ = window; }
  /// The game has left the front, which has cancelled its touches: what is held now is let go in another window, or
  /// let go back in this one, and ends nothing either way.
  void leave();
  /// The game is in front again.
  void comeBack();

 private:
  void onMouseButton(const SDL_MouseButtonEvent& event);
  void onFinger(const SDL_TouchFingerEvent& event);
  void onKey(const SDL_KeyboardEvent& event);
  /// A finger that comes down in the middle of the window and moves one step the arrow's way.
  void swipe(Vec2 direction);
  int freeFinger() const;

  /// A press on the bars is no touch.
  bool begin(int id, Vec2 at);
  void move(int id, Vec2 at);
  void end(int id, Vec2 at);
  Vec2 toDesign(Vec2 inWindow) const;

  Size window_;
  Outputs outputs_;
  std::map<int, Vec2> down_;  // Where each finger was last reported.
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> screenFingers_;
  Vec2 mouse_;
  ReleaseMissed releaseMissed_;
  /// The left mouse button as SDL has it. Held when the game leaves the front, it may be let go in another window,
  /// where SDL misses that: once the game is back, SDL still has it down, takes the next press for a repeat and
  /// reports only its release, which then is a whole click. Or it is still held when the game is back, and its
  /// release ends a press that the game has cancelled. The system's own state tells the two apart, asked when the game
  /// is back and as the pointer moves over the window before.
  enum class Button { Up, Down, HeldAway, ReleaseMissed, HeldThrough };
  Button button_ = Button::Up;
  std::set<SDL_Keycode> heldKeys_;
  Vec2 keyTilt_;
  Vec2 sensorTilt_;
};

}  // namespace tessaly

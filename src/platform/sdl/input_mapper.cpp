#include "platform/sdl/input_mapper.h"

#include <algorithm>
#include <optional>

#include "platform/sdl/viewport.h"

namespace tessaly {
namespace {

constexpr int kMouseFinger = 0;

// In g. A held key leans the phone over in a few ticks, so that a short press steers finely.
constexpr float kKeyTilt = 0.4f;
constexpr float kKeyTiltStep = 0.1f;

Vec2 point(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

std::optional<Vec2> arrow(SDL_Keycode key) {
  switch (key) {
    case SDLK_LEFT: return Vec2{-1, 0};
    case SDLK_RIGHT: return Vec2{1, 0};
    case SDLK_UP: return Vec2{0, 1};
    case SDLK_DOWN: return Vec2{0, -1};
    default: return std::nullopt;
  }
}

float lean(float tilt, bool negative, bool positive) {
  const float target = (positive ? kKeyTilt : 0) - (negative ? kKeyTilt : 0);
  return std::clamp(target, tilt - kKeyTiltStep, tilt + kKeyTiltStep);
}

}  // namespace

void InputMapper::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return onMouseButton(event.button);
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      mouse_ = toDesign(point(event.motion.x, event.motion.y));
      // The pointer comes back over the window before the click that brings the game to the front, with the button
      // already down again.
      if (button_ == Button::HeldAway && releaseMissed_()) button_ = Button::ReleaseMissed;
      return;
    case SDL_MOUSEWHEEL:
      outputs_.wheel(toDesign(point(event.wheel.mouseX, event.wheel.mouseY)),
                     {event.wheel.preciseX, event.wheel.preciseY});
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return onFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return onKey(event.key);
    case SDL_SENSORUPDATE:
      // The sensor feels the push that holds the device up; tilt points where things would roll.
      sensorTilt_ = Vec2{event.sensor.data[0], event.sensor.data[1]} * (-1 / SDL_STANDARD_GRAVITY);
      return;
    default: return;
  }
}

void InputMapper::beforeTick() {
  move(kMouseFinger, mouse_);
  keyTilt_ = {lean(keyTilt_.x, heldKeys_.contains(SDLK_LEFT), heldKeys_.contains(SDLK_RIGHT)),
              lean(keyTilt_.y, heldKeys_.contains(SDLK_DOWN), heldKeys_.contains(SDLK_UP))};
  outputs_.tilt(keyTilt_ + sensorTilt_);
}

void InputMapper::onMouseButton(const SDL_MouseButtonEvent& event) {
  // SDL repeats a touch screen's first finger as a mouse.
  if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
  mouse_ = toDesign(point(event.x, event.y));
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    button_ = Button::Down;
    begin(kMouseFinger, mouse_);
  } else {
    if (std::exchange(button_, Button::Up) == Button::ReleaseMissed) begin(kMouseFinger, mouse_);
    move(kMouseFinger, mouse_);  // A flick that is over within a tick is still a drag.
    end(kMouseFinger, mouse_);
  }
}

void InputMapper::onFinger(const SDL_TouchFingerEvent& event) {
  if (event.touchId == SDL_MOUSE_TOUCHID) return;
  const Vec2 at = toDesign(window_.at({event.x, event.y}));
  const std::pair key{event.touchId, event.fingerId};
  const auto known = screenFingers_.find(key);
  if (known == screenFingers_.end()) {
    const int id = freeFinger();
    if (event.type == SDL_FINGERDOWN && begin(id, at)) screenFingers_[key] = id;
  } else if (event.type == SDL_FINGERUP) {
    end(known->second, at);
    screenFingers_.erase(known);
  } else {
    move(known->second, at);
  }
}

void InputMapper::onKey(const SDL_KeyboardEvent& event) {
  if (event.type == SDL_KEYUP) {
    heldKeys_.erase(event.keysym.sym);
  } else if (heldKeys_.insert(event.keysym.sym).second) {
    const std::optional<Vec2> direction = arrow(event.keysym.sym);
    if (event.keysym.sym == SDLK_ESCAPE) outputs_.back();
    if (direction && outputs_.takesSwipes && outputs_.takesSwipes()) swipe(*direction);
  }
}

// Two steps: a game that judges the last step sees 20 units, one that judges the whole travel sees 40.
void InputMapper::swipe(Vec2 direction) {
  const int id = freeFinger();
  const Vec2 end = kCenter + direction * (2 * kKeySwipeStep);
  if (!begin(id, kCenter)) return;
  move(id, kCenter + direction * kKeySwipeStep);
  move(id, end);
  this->end(id, end);
}

int InputMapper::freeFinger() const {
  int id = kMouseFinger + 1;
  while (down_.contains(id)) ++id;
  return id;
}

bool InputMapper::sdlMissedRelease() {
  // SDL's own state is that of the events it has taken in, which may be ahead of those handled: up there, the
  // release is on its way. Where the system cannot be asked, SDL answers with its own.
  return (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0 &&
         (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) == 0;
}

void InputMapper::leave() {
  if (button_ == Button::Down || button_ == Button::HeldThrough) button_ = Button::HeldAway;
  down_.clear();
  screenFingers_.clear();
  heldKeys_.clear();
}

void InputMapper::comeBack() {
  if (button_ == Button::HeldAway) button_ = releaseMissed_() ? Button::ReleaseMissed : Button::HeldThrough;
}

bool InputMapper::begin(int id, Vec2 at) {
  if (!Rect{{}, kWindow}.contains(at) || !down_.try_emplace(id, at).second) return false;
  outputs_.touch(TouchPhase::Began, {id, at});
  return true;
}

void InputMapper::move(int id, Vec2 at) {
  const auto finger = down_.find(id);
  if (finger != down_.end() && std::exchange(finger->second, at) != at) outputs_.touch(TouchPhase::Moved, {id, at});
}

void InputMapper::end(int id, Vec2 at) {
  if (down_.erase(id) > 0) outputs_.touch(TouchPhase::Ended, {id, at});
}

Vec2 InputMapper::toDesign(Vec2 inWindow) const { return Viewport(window_).toPixels().unapply(inWindow); }

}  // namespace tessaly

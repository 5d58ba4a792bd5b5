/*
 * Ties the window, the input and the engine together. Events reach input_ through loop_, and
 * input_ passes touches, tilts, wheel turns and the back button on to the engine or the listener.
 * News of the window goes to both input_ and the engine. After the first tick and picture, run
 * makes passes of loop_ until it is closed.
 */
#include "platform/sdl/game_loop.h"

#include <fmt/core.h>

#include <utility>

#include "engine/ports/log.h"

namespace tessaly {
namespace {

// SDL sends events only for a sensor that is open. Null where there is no accelerometer.
SDL_Sensor* openAccelerometer() {
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(i);
  }
  return nullptr;
}

}  // namespace

// The callbacks hold references to the engine, the listener and this object, so the first two must
// outlive the loop, and it must not move.
GameLoop::GameLoop(Window& window, Engine& engine, HostListener& listener, CalledForward calledForward)
    : window_(window),
      engine_(engine),
      calledForward_(std::move(calledForward)),
      accelerometer_(openAccelerometer()),
      input_(window.size(), {.touch = [this](TouchPhase phase, Finger finger) { touch(phase, finger); },
                             .tilt = [&engine](Vec2 tilt) { engine.setTilt(tilt); },
                             .wheel = [&engine](Vec2 at, Vec2 notches) { engine.wheel(at, notches); },
                             .back = [&listener] { listener.onBackPressed(); },
                             .takesSwipes = [&engine] { return engine.takesSwipes(); }}),
      loop_(window, {.tick = [this] { return tick(); },
                     .draw = [&engine](Canvas& canvas) { engine.draw(canvas); },
                     .input = [this](const SDL_Event& event) { input_.handle(event); },
                     .window = [this](const WindowNews& news) { heard(news); }}) {}

void GameLoop::run(const std::function<void()>& afterFirstFrame) {
  // One tick comes before the first picture, so that the engine has run once when it draws.
  tick();
  loop_.draw();
  if (afterFirstFrame) afterFirstFrame();
  window_.graphics().warmUp();  // Behind the first picture, where nobody notices the wait.
  loop_.restart();
  while (!loop_.closed()) {
    if (calledForward_ && calledForward_()) window_.comeForward();
    loop_.pass();
  }
}

void GameLoop::heard(const WindowNews& news) {
  if (news.size) input_.resize(*news.size);
  // News may bring a size, a change of front or both; without the latter, the engine hears
  // nothing.
  if (!news.inFront) return;
  // The engine cancels every touch as it goes to the background.
  engine_.setInBackground(!*news.inFront);
  if (*news.inFront) {
    input_.comeBack();
  } else {
    input_.leave();
  }
  engine_.context().log.debug(
      "window", fmt::format("{} after {} ticks", *news.inFront ? "in front" : "in the background", ticks_));
}

void GameLoop::touch(TouchPhase phase, Finger finger) {
  if (phase == TouchPhase::Began) {
    engine_.context().log.debug("touch", fmt::format("{} at {:.0f}, {:.0f}", finger.id, finger.at.x, finger.at.y));
  }
  // The engine takes a span of fingers, here of just this one.
  engine_.touch(phase, {&finger, 1});
}

bool GameLoop::tick() {
  ++ticks_;
  // Comes before the engine's tick, so that input passed on here counts in the same tick.
  input_.beforeTick();
  engine_.tick();
  return !engine_.isQuitting();
}

}  // namespace tessaly

#include "platform/sdl/game_loop.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/ports/log.h"

namespace tessaly {
namespace {

// A signal to quit does not always end SDL's wait, so even a game in the background looks up now and then.
constexpr auto kBackgroundNap = 250ms;
constexpr std::chrono::milliseconds kFrame{1000 / kTicksPerSecond};

FramePacer::Time now() { return std::chrono::steady_clock::now(); }

SDL_Sensor* openAccelerometer() {
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(i);
  }
  return nullptr;
}

}  // namespace

GameLoop::GameLoop(Window& window, Engine& engine, HostListener& listener)
    : window_(window),
      engine_(engine),
      accelerometer_(openAccelerometer()),
      input_(window.size(), {.touch = [this](TouchPhase phase, Finger finger) { touch(phase, finger); },
                             .tilt = [&engine](Vec2 tilt) { engine.setTilt(tilt); },
                             .wheel = [&engine](Vec2 at, Vec2 notches) { engine.wheel(at, notches); },
                             .back = [&listener] { listener.onBackPressed(); },
                             .takesSwipes = [&engine] { return engine.takesSwipes(); }}) {}

void GameLoop::run() {
  tick();
  draw();
  window_.warmUp();  // Behind the first picture, where nobody notices the wait.

  FramePacer pacer(now());
  while (!closed_) {
    if (engine_.inBackground()) {
      waitInBackground();
      // The game stands still, but a window shown again, uncovered or resized shows it at once.
      if (std::exchange(exposed_, false) || !window_.settled()) draw();
      pacer = FramePacer(now());
      continue;
    }
    handleEventsUntil(pacer.nextTick());
    const int due = pacer.takeDueTicks(now());
    window_.stepPictures();
    for (int i = 0; i < due && !closed_ && !engine_.inBackground(); ++i) tick();
    if (due > 0) draw();
  }
}

void GameLoop::handleEventsUntil(FramePacer::Time deadline) {
  do {
    handleEvents(deadline);
  } while (now() < deadline);
}

void GameLoop::waitInBackground() {
  // A window that has just changed its size needs a few more frames before it shows what was drawn.
  const FramePacer::Time deadline = now() + (window_.settled() ? kBackgroundNap : kFrame);
  while (engine_.inBackground() && !exposed_ && !closed_ && now() < deadline) handleEvents(deadline);
}

void GameLoop::handleEvents(FramePacer::Time deadline) {
  const auto wait = std::max(0ms, std::chrono::ceil<std::chrono::milliseconds>(deadline - now()));
  SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count()));
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
}

void GameLoop::handle(const SDL_Event& event) {
  // Before the input, so that the click that brings the game to the front reaches it.
  presence_.handle(event);
  if (presence_.inFront() == engine_.inBackground()) setInBackground(!presence_.inFront());
  input_.handle(event);
  if (event.type == SDL_QUIT) closed_ = true;
  if (event.type != SDL_WINDOWEVENT) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED: exposed_ = true; return window_.lose();
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return window_.lose();
    default: return;
  }
}

void GameLoop::setInBackground(bool inBackground) {
  engine_.setInBackground(inBackground);
  engine_.context().log.debug(
      "window", fmt::format("{} after {} ticks", inBackground ? "in the background" : "in front", ticks_));
}

void GameLoop::touch(TouchPhase phase, Finger finger) {
  if (phase == TouchPhase::Began) {
    engine_.context().log.debug("touch", fmt::format("{} at {:.0f}, {:.0f}", finger.id, finger.at.x, finger.at.y));
  }
  engine_.touch(phase, {&finger, 1});
}

void GameLoop::tick() {
  ++ticks_;
  input_.beforeTick();
  engine_.tick();
  if (engine_.isQuitting()) closed_ = true;
}

void GameLoop::draw() {
  window_.showChanged([this](Canvas& canvas) { engine_.draw(canvas); });
}

}  // namespace tessaly

#include "platform/sdl/paced_loop.h"

#include <algorithm>
#include <utility>

#include "platform/pictures/limits.h"

namespace tessaly {
namespace {

// A signal to quit does not always end SDL's wait, so even a game in the background looks up now and then.
constexpr auto kBackgroundNap = 250ms;
constexpr std::chrono::milliseconds kFrame{1000 / kTicksPerSecond};

}  // namespace

PacedLoop::PacedLoop(Window& window, Game game) : window_(window), game_(std::move(game)) {}

PacedLoop::Pass PacedLoop::pass() {
  if (!inFront()) {
    waitInBackground();
    // The game stands still, but a window shown again, uncovered or resized shows it at once.
    if (std::exchange(lostInBackground_, false) || window_.owesFrame()) draw();
    restart();
    return {};
  }
  const Clock::time_point next = pacer_.nextTick();
  do {
    const bool stepped = window_.graphics().stepPicturesUntil(next - picture::kStepsEndBeforeATick);
    handleEvents(stepped ? Clock::now() : next);
  } while (Clock::now() < next && !closed_ && inFront());
  if (closed_ || !inFront()) return {};
  const Clock::time_point start = Clock::now();
  const int ticks = pacer_.takeDueTicks(start);
  const auto due = std::chrono::round<FramePacer::Ticks>(pacer_.nextTick() - next);
  return run(ticks, static_cast<int>(due.count()), start);
}

PacedLoop::Pass PacedLoop::passAtOnce() {
  handleEvents(Clock::now());
  pacer_.takeDueTicks(Clock::now());
  return run(1, 1, Clock::now());
}

PacedLoop::Pass PacedLoop::run(int ticks, int due, Clock::time_point start) {
  Pass pass{.due = due, .start = start};
  // Pictures on their way to the renderer go on a step each pass, whether a frame is drawn or not; before the ticks,
  // so that those read since the last pass are there when a tick asks whether a new screen is ready.
  window_.graphics().stepPictures();
  while (pass.ticks < ticks && !closed_) {
    ++pass.ticks;
    if (!game_.tick()) closed_ = true;
  }
  if (pass.ticks > 0) pass.drawn = draw();
  pass.end = Clock::now();
  return pass;
}

bool PacedLoop::draw() { return window_.showChanged(game_.draw); }

void PacedLoop::waitInBackground() {
  // A window that has just changed its size needs a few more frames before it shows what was drawn.
  const Clock::time_point deadline = Clock::now() + (window_.owesFrame() ? kFrame : kBackgroundNap);
  while (!inFront() && !lostInBackground_ && !closed_ && Clock::now() < deadline) handleEvents(deadline);
}

void PacedLoop::handleEvents(Clock::time_point deadline) {
  const auto wait = std::max(0ms, std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()));
  SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count()));
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
}

void PacedLoop::handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) closed_ = true;
  // Before the input, so that the click that brings the game to the front reaches it.
  const WindowNews news = events_.read(event);
  if (news.pictureLost) {
    window_.lose();
    lostInBackground_ = !inFront();
  }
  if (news.inFront || news.pictureLost || news.size) game_.window(news);
  if (event.type != SDL_WINDOWEVENT) game_.input(event);
}

}  // namespace tessaly

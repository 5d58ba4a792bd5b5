#include "platform/sdl/window_events.h"

namespace tessaly {

WindowNews WindowEvents::read(const SDL_Event& event) {
  const bool wasInFront = inFront();
  WindowNews news;
  // A window manager may hand over the focus after the click that asked for it, which the player means for the game.
  if (event.type == SDL_MOUSEBUTTONDOWN) focused_ = true;
  if (event.type == SDL_WINDOWEVENT) {
    switch (event.window.event) {
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        shown_ = true;
        news.pictureLost = true;
        break;
      case SDL_WINDOWEVENT_HIDDEN:
      case SDL_WINDOWEVENT_MINIMIZED: shown_ = false; break;
      case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = everFocused_ = true; break;
      case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
      case SDL_WINDOWEVENT_EXPOSED: news.pictureLost = true; break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        news.pictureLost = true;
        news.size = Size{static_cast<float>(event.window.data1), static_cast<float>(event.window.data2)};
        break;
      default: break;
    }
  }
  if (inFront() != wasInFront) news.inFront = inFront();
  return news;
}

}  // namespace tessaly

#include "platform/sdl/presence.h"

namespace tessaly {

void Presence::handle(const SDL_Event& event) {
  // A window manager may hand over the focus after the click that asked for it, which the player means for the game.
  if (event.type == SDL_MOUSEBUTTONDOWN) focused_ = true;
  if (event.type != SDL_WINDOWEVENT) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: shown_ = true; return;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: shown_ = false; return;
    case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = everFocused_ = true; return;
    case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; return;
    default: return;
  }
}

}  // namespace tessaly

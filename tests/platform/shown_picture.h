#pragma once

#include <SDL_video.h>

#include "platform/sdl_handles.h"

namespace tessaly {

/// What the window system shows of a window, as a player sees it, whatever the renderer's buffers hold. Null where
/// the window is not on X11.
OwnedSurface shownPicture(SDL_Window& window);

}  // namespace tessaly

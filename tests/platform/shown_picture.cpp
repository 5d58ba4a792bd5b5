/*
 * Reads a window's pixels back from the X server rather than from SDL and copies them one by one
 * into a surface that the caller owns.
 */
#include "platform/shown_picture.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace tessaly {

OwnedSurface shownPicture(SDL_Window& window) {
  SDL_SysWMinfo system{};
  // SDL compares this version with its own and fails the call if it is not filled in first.
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(&window, &system) || system.subsystem != SDL_SYSWM_X11) return nullptr;
  Display* display = system.info.x11.display;
  const ::Window drawable = system.info.x11.window;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, drawable, &attributes) == 0) return nullptr;
  XImage* image = XGetImage(display, drawable, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) return nullptr;
  OwnedSurface shown = makeSurface(attributes.width, attributes.height);
  for (int y = 0; y < shown->h; ++y) {
    for (int x = 0; x < shown->w; ++x) {
      // Rows are taken as packed, w pixels to a row; the or sets the top byte to full.
      static_cast<Uint32*>(shown->pixels)[y * shown->w + x] = 0xFF000000 | XGetPixel(image, x, y);
    }
  }
  XDestroyImage(image);
  return shown;
}

}  // namespace tessaly

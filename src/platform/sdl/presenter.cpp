/*
 * Shows a frame by copying the drawn areas from the OpenGL back buffer to an X11 window, or else
 * by swapping the buffers. The constructor looks up the functions for this once, and while the
 * copy function is null every frame is swapped. Each swap records the size and a count of swaps
 * that agreed on it, which settled() and the next present() read.
 */
#include "platform/sdl/presenter.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace tessaly {
namespace {

bool drawsWithOpenGl(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(&renderer, &info) == 0 && std::string_view(info.name) == "opengl";
}

}  // namespace

Presenter::Presenter([[maybe_unused]] SDL_Window& window, SDL_Renderer& renderer) : renderer_(renderer) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo system{};
  // SDL_GetWindowWMInfo reads this version and fails if it is not filled in first.
  SDL_VERSION(&system.version);
  if (!drawsWithOpenGl(renderer) || !SDL_GetWindowWMInfo(&window, &system) || system.subsystem != SDL_SYSWM_X11) {
    return;
  }
  using QueryExtensions = const char* (*)(void* display, int screen);
  const auto extensions = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  const char* names =
      extensions ? extensions(system.info.x11.display, DefaultScreen(system.info.x11.display)) : nullptr;
  // SDL has it loaded already.
  x11_.reset(SDL_LoadObject("libX11.so.6"));
  geometry_ = x11_ ? reinterpret_cast<GetGeometry>(SDL_LoadFunction(x11_.get(), "XGetGeometry")) : nullptr;
  // Copying is thus never enabled without a way to ask for the window's size.
  if (!geometry_) return;
  display_ = system.info.x11.display;
  drawable_ = system.info.x11.window;
  // GLX may return an address even for a function it does not support, so the extension's name
  // decides.
  if (names && std::strstr(names, "GLX_MESA_copy_sub_buffer")) {
    copy_ = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  }
#endif
}

bool Presenter::settled() const {
  SDL_Point size{};
  SDL_GetRendererOutputSize(&renderer_, &size.x, &size.y);
  return settledSwaps_ >= kSettledSwaps && size.x == size_.x && size.y == size_.y;
}

bool Presenter::windowHasSize(SDL_Point size) const {
  if (!geometry_) return true;
  unsigned long root = 0;
  int x = 0;
  int y = 0;
  unsigned width = 0;
  unsigned height = 0;
  unsigned border = 0;
  unsigned depth = 0;
  // A failed query counts as a mismatch, which makes present() swap and start counting again.
  return geometry_(display_, drawable_, &root, &x, &y, &width, &height, &border, &depth) != 0 &&
         static_cast<int>(width) == size.x && static_cast<int>(height) == size.y;
}

void Presenter::present(std::span<const SDL_Rect> areas) {
  SDL_Point size{};
  SDL_GetRendererOutputSize(&renderer_, &size.x, &size.y);
  const bool same = size.x == size_.x && size.y == size_.y;
  // Between copies the driver keeps its buffer as it is, so the window system is asked only around swaps.
  const bool agreed = (same && !swapped_) || windowHasSize(size);
  if (copy_ && agreed && same && settledSwaps_ >= kSettledSwaps) {
    // SDL batches its drawing; without the flush, the copy could miss commands still queued.
    SDL_RenderFlush(&renderer_);
    const SDL_Rect buffer{0, 0, size.x, size.y};
    for (const SDL_Rect& area : areas) {
      SDL_Rect inside{};
      if (!SDL_IntersectRect(&area, &buffer, &inside)) continue;
      // In a buffer 600 high, an area at y 10 with height 50 starts at row 540.
      copy_(display_, drawable_, inside.x, size.y - inside.y - inside.h, inside.w, inside.h);  // From the bottom.
    }
    swapped_ = false;
    return;
  }
  SDL_RenderPresent(&renderer_);
  // A new size that the window already has counts as 1, a mismatch as 0.
  settledSwaps_ = agreed ? std::min((same ? settledSwaps_ : 0) + 1, kSettledSwaps) : 0;
  size_ = size;
  swapped_ = true;
}

}  // namespace tessaly

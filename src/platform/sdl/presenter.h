#pragma once

#include <SDL.h>

#include <span>

namespace tessaly {

/// Puts what a window's renderer drew on the display. Where the window system copies a part of the back buffer to
/// the window and leaves the buffer as it was, only the parts drawn are copied, and the next frame may be drawn over
/// this one; elsewhere the buffers are swapped, and each frame must be drawn whole. So they are when the window has
/// a new size: only a swap lets the driver make the buffer anew.
class Presenter {
 public:
  Presenter(SDL_Window& window, SDL_Renderer& renderer);

  /// The next frame may be drawn over the last one.
  bool keepsFrame() const { return copy_ && !swapped_; }
  /// `areas`, in the renderer's pixels, are what was drawn since the last call.
  void present(std::span<const SDL_Rect> areas);

 private:
  using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

  SDL_Renderer& renderer_;
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
  CopySubBuffer copy_ = nullptr;
  SDL_Point size_{};  ///< Of the buffer, when it was last swapped.
  bool swapped_ = true;
};

}  // namespace tessaly

#pragma once

#include <SDL.h>

#include <span>

#include "platform/sdl_handles.h"

namespace tessaly {

/// Puts what a window's renderer drew on the display. Where the window system copies a part of the back buffer to
/// the window and leaves the buffer as it was, only the parts drawn are copied, and the next frame may be drawn over
/// this one; elsewhere the buffers are swapped, and each frame must be drawn whole.
///
/// So they are while the window changes its size. The driver learns the new size from the window system at a swap,
/// which may come before SDL reports it or after, and makes its buffer anew somewhere in the middle of the frame drawn
/// next: what that frame drew before lands in the old buffer, where the rows of the other height put it too high or
/// too low, and a copy made with the other size lands in the wrong rows or is refused. A frame drawn after that one is
/// all there: so once three swaps in a row have found the window at the size that SDL reports, the window shows what
/// was drawn, and parts are copied again.
class Presenter {
 public:
  Presenter(SDL_Window& window, SDL_Renderer& renderer);

  /// The next frame may be drawn over the last one.
  bool keepsFrame() const { return copy_ && !swapped_; }
  /// The window shows the last frame as it was drawn. Until then a frame that looks like the last one must still be
  /// drawn, and swapped.
  bool settled() const;
  /// `areas`, in the renderer's pixels, are what was drawn since the last call.
  void present(std::span<const SDL_Rect> areas);

 private:
  using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
  using GetGeometry = int (*)(void* display, unsigned long drawable, unsigned long* root, int* x, int* y,
                              unsigned* width, unsigned* height, unsigned* border, unsigned* depth);
  static constexpr int kSettledSwaps = 3;

  /// As the window system has it now, where it can be asked.
  bool windowHasSize(SDL_Point size) const;

  SDL_Renderer& renderer_;
  OwnedLibrary x11_;
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
  CopySubBuffer copy_ = nullptr;
  GetGeometry geometry_ = nullptr;
  SDL_Point size_{};  ///< At the last swap.
  int settledSwaps_ = 0;
  bool swapped_ = true;
};

}  // namespace tessaly

#pragma once

#include <SDL.h>

#include <memory>

namespace tessaly {

/// Copies a texture that the renderer draws into, pixel for pixel, straight into what it draws now: the same pixels as
/// drawing it, in less time. Only where the renderer draws with OpenGL; elsewhere it copies nothing.
class FramebufferCopy {
 public:
  explicit FramebufferCopy(SDL_Renderer& renderer);
  ~FramebufferCopy();
  FramebufferCopy(const FramebufferCopy&) = delete;
  FramebufferCopy& operator=(const FramebufferCopy&) = delete;

  /// All of `source`, a render target, with its top left corner at `to`, only inside `clip`; in the renderer's pixels.
  /// False where it cannot, and then nothing is drawn.
  bool copy(SDL_Texture& source, SDL_Point to, const SDL_Rect& clip);

 private:
  struct Gl;
  SDL_Renderer& renderer_;
  std::unique_ptr<Gl> gl_;
};

}  // namespace tessaly

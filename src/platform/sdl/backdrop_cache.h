#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/sdl/quad.h"
#include "platform/sdl_handles.h"

namespace tessaly {

/// Keeps the pictures at the bottom of a frame that stay as they were, or only move together (a screen that shakes or
/// slides in), drawn into a texture of its own: each frame then copies them pixel for pixel, which is much quicker
/// than filtering and blending them again. The copy draws exactly what they would.
class BackdropCache {
 public:
  /// The first `pieces` of a frame, as one quad.
  struct StandIn {
    std::size_t pieces;
    Quad quad;
  };

  /// For a frame drawn over `before`, after `texturesLetGo` textures have been let go of so far. A bottom is drawn
  /// into the cache when it has stayed for a frame and holds pictures of at least a quarter of the window, and stays
  /// there until another takes its place or a texture is let go of.
  std::optional<StandIn> find(SDL_Renderer& renderer, std::span<const Piece> pieces, std::span<const Piece> before,
                              const SDL_Rect& surface, std::uint64_t texturesLetGo);

 private:
  bool build(SDL_Renderer& renderer, std::span<const Piece> bottom, const SDL_Rect& surface);

  OwnedTexture texture_;
  SDL_Rect surface_{};
  std::vector<Quad> cached_;
  std::uint64_t texturesLetGo_ = 0;
};

}  // namespace tessaly

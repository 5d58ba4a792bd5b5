#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace tessaly {

/// One thing to draw: a rectangle of colour or of a texture, somewhere among the renderer's pixels.
struct Quad {
  Affine toPixels;
  Size size;
  Rgba color;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_Rect clip{};
  SDL_Texture* texture = nullptr;
  SDL_Rect source{};

  bool isUpright() const { return toPixels.b == 0 && toPixels.c == 0; }
  /// The whole pixels of the box around it.
  SDL_Rect bounds() const;
  /// Nothing drawn earlier in `area` shows through.
  bool hides(const SDL_Rect& area) const;
  /// Leaves clipping to the caller.
  void draw(SDL_Renderer& renderer) const;
};

/// Triangles, in the renderer's pixels, filled with the colours of their corners or with a texture that they tint.
struct Mesh {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> corners;  ///< Three a triangle.
  SDL_Texture* texture = nullptr;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_Rect clip{};

  /// Leaves clipping to the caller.
  void draw(SDL_Renderer& renderer) const;
};

}  // namespace tessaly

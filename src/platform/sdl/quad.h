#pragma once

#include <SDL.h>

#include <variant>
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
  /// The part of `source` outside which it is clear, where it is less than all of it; otherwise empty. The whole of
  /// `source` is drawn, and leaves the pixels beyond those of the inked part as they were.
  SDL_Rect inked{};

  bool isUpright() const { return toPixels.b == 0 && toPixels.c == 0; }
  /// The whole pixels of the box around it.
  SDL_Rect bounds() const;
  /// Nothing drawn earlier in `area` shows through.
  bool hides(const SDL_Rect& area) const;
  /// Leaves clipping to the caller.
  void draw(SDL_Renderer& renderer) const;
  /// The part of it between two shares of its height, counted from the top of its source, to be drawn from a source
  /// of its own. Parts of an upright one fill whole pixels, and those that meet share the line between them.
  Quad band(float fromTop, float toTop) const;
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

/// One of the things a frame is made of, in the order they are drawn.
using Piece = std::variant<Quad, Mesh>;

/// Draw the same pixels, as long as their textures hold the same pictures.
bool operator==(const Quad& one, const Quad& other);
bool operator==(const Mesh& one, const Mesh& other);

/// The pixels that drawing it may change, inside its clip: the whole pixels of an upright quad, or else the box around
/// it and the pixel beyond that filtering may reach; of a picture with an inked part, only those of that part. Empty
/// where it cannot be seen.
SDL_Rect reachOf(const Piece& piece);
/// The pixels that the renderer goes over to draw it inside its clip, unless a closer clip leaves some out: as
/// `reachOf`, but those of the whole picture.
SDL_Rect spanOf(const Piece& piece);

}  // namespace tessaly

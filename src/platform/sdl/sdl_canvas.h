#pragma once

#include <variant>
#include <vector>

#include "engine/ports/graphics.h"
#include "platform/sdl/glyph_atlas.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/quad.h"
#include "platform/sdl/viewport.h"

namespace tessaly {

/// One frame. It is collected first and drawn by `finish`, so that new glyphs and pictures do not break the
/// renderer's batches, and what a background hides is never drawn.
class SdlCanvas final : public Canvas {
 public:
  SdlCanvas(SDL_Renderer& renderer, Size surface, Typesetter& typesetter, GlyphAtlas& glyphs, PictureCache& pictures);

  void fill(const Affine& toScreen, Size size, Rgba color) override;
  void drawTexture(const Affine& toScreen, const Texture& texture, const Rect& source, Rgba tint, Blend blend) override;
  void drawTriangles(const Affine& toScreen, std::span<const Vertex> vertices, std::span<const int> corners,
                     const Texture* texture, Blend blend) override;
  void drawText(const Affine& toScreen, std::string_view text, const Font& font, Rgba color) override;
  void setClip(const Rect& onScreen) override;

  void finish();

 private:
  SDL_Rect pixelsOf(const Rect& onScreen) const;
  /// Without a texture yet.
  Quad quadAt(const Affine& toScreen, Size size, Rgba color) const;
  bool shows(const Quad& quad) const;
  void add(const Quad& quad);
  void addGlyph(const GlyphAtlas::Key& key, const Affine& penToPixels, Rgba color);

  SDL_Renderer& renderer_;
  Typesetter& typesetter_;
  GlyphAtlas& glyphs_;
  PictureCache& pictures_;
  Viewport viewport_;
  SDL_Rect window_;
  SDL_Rect clip_;
  std::vector<std::variant<Quad, Mesh>> pieces_;
};

}  // namespace tessaly

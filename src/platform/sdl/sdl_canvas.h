#pragma once

#include <span>
#include <vector>

#include "engine/ports/graphics.h"
#include "platform/pictures/picture_cache.h"
#include "platform/sdl/frame_cost.h"
#include "platform/sdl/glyph_atlas.h"
#include "platform/sdl/quad.h"
#include "platform/sdl/viewport.h"

namespace tessaly {

/// One frame. It is collected first and drawn by `finish`, so that new glyphs and pictures do not break the
/// renderer's batches, what opaque pieces hide is never drawn, and a frame can be drawn only where it differs from the
/// one before.
class SdlCanvas final : public Canvas {
 public:
  SdlCanvas(SDL_Renderer& renderer, Size surface, Typesetter& typesetter, GlyphAtlas& glyphs, PictureCache& pictures,
            UnreadyPictures unready = UnreadyPictures::AreWaitedFor);

  void fill(const Affine& toScreen, Size size, Rgba color) override;
  void drawTexture(const Affine& toScreen, const Texture& texture, const Rect& source, Rgba tint, Blend blend) override;
  void drawTriangles(const Affine& toScreen, std::span<const Vertex> vertices, std::span<const int> corners,
                     const Texture* texture, Blend blend) override;
  void drawText(const Affine& toScreen, std::string_view text, const Font& font, Rgba color) override;
  void setClip(const Rect& onScreen) override;

  const std::vector<Piece>& pieces() const { return pieces_; }
  /// Draws `standIn` in place of the first `pieces`, which it looks like.
  void replaceBottom(std::size_t pieces, const Quad& standIn);
  /// Draws what was collected, over black, but only inside these rectangles of the renderer's pixels.
  void finish(std::span<const SDL_Rect> areas);
  std::vector<Piece> takePieces() { return std::move(pieces_); }
  const FrameCost& cost() const { return cost_; }

 private:
  void drawWithin(const SDL_Rect& area);
  void count(const Piece& piece, const SDL_Rect& within);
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
  UnreadyPictures unready_;
  Viewport viewport_;
  SDL_Rect surface_;
  SDL_Rect window_;
  SDL_Rect clip_;
  /// SDL's software renderer. It scales a clipped picture from a clipped source and may sample it a fraction of a
  /// texel aside, and puts a part of a picture at whole pixels too: there each picture is drawn whole, and has no
  /// inked part. Elsewhere a picture may be drawn under a clip narrowed to its inked part: that leaves each pixel
  /// inside as it would be.
  bool inSoftware_;
  std::vector<Piece> pieces_;
  std::size_t replaced_ = 0;
  Piece standIn_;
  FrameCost cost_;
  struct Batch {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_INVALID;
    SDL_Rect clip{};
  };
  Batch batch_;  ///< Of the last draw.
};

}  // namespace tessaly

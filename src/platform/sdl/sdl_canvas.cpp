#include "platform/sdl/sdl_canvas.h"

#include <algorithm>
#include <cmath>

namespace tessaly {
namespace {

constexpr Rect kWholeWindow{{}, kWindow};

/// Along the axis that is stretched more.
float scaleOf(const Affine& m) { return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)); }

/// The scale at which the glyphs of a scaled text are made: the next of three steps to a doubling, so that an
/// animation needs few sets of them and each is shrunk only a little.
float glyphScale(float scale) {
  constexpr float kSteps = 3;
  constexpr float kSlack = 0.01f;  // A turn alone must not reach the next step by rounding.
  return std::exp2(std::ceil(std::log2(std::max(scale, 0.25f)) * kSteps - kSlack) / kSteps);
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer& renderer, Size surface, Typesetter& typesetter, GlyphAtlas& glyphs,
                     PictureCache& pictures)
    : renderer_(renderer),
      typesetter_(typesetter),
      glyphs_(glyphs),
      pictures_(pictures),
      viewport_(surface),
      window_(pixelsOf(kWholeWindow)),
      clip_(window_) {}

void SdlCanvas::fill(const Affine& toScreen, Size size, Rgba color) {
  Quad quad = quadAt(toScreen, size, color);
  if (color.alpha == 255) quad.blend = SDL_BLENDMODE_NONE;
  if (shows(quad)) add(quad);
}

void SdlCanvas::drawTexture(const Affine& toScreen, const Texture& texture, const Rect& source, Rgba tint,
                            Blend blend) {
  Quad quad = quadAt(toScreen, source.size, tint);
  if (!shows(quad)) return;
  const PictureCache::Region region = pictures_.region(renderer_, texture, source, scaleOf(quad.toPixels));
  if (!region.texture) return;
  quad.texture = region.texture;
  quad.source = region.source;
  if (region.opaque && tint.alpha == 255 && quad.isUpright()) quad.blend = SDL_BLENDMODE_NONE;
  if (blend == Blend::Additive) quad.blend = SDL_BLENDMODE_ADD;
  add(quad);
}

void SdlCanvas::drawTriangles(const Affine& toScreen, std::span<const Vertex> vertices, std::span<const int> corners,
                              const Texture* texture, Blend blend) {
  const Affine toPixels = viewport_.toPixels() * toScreen;
  Mesh mesh{.corners = {corners.begin(), corners.end()},
            .blend = blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND,
            .clip = clip_};
  if (texture) {
    mesh.texture = pictures_.region(renderer_, *texture, {{}, texture->size}, scaleOf(toPixels)).texture;
    if (!mesh.texture) return;
  }
  mesh.vertices.reserve(vertices.size());
  for (const Vertex& vertex : vertices) {
    const Vec2 at = toPixels(vertex.at);
    const Vec2 share =
        texture ? Vec2{vertex.texel.x / texture->size.width, vertex.texel.y / texture->size.height} : Vec2{};
    const Rgba color = vertex.color;
    mesh.vertices.push_back({{at.x, at.y}, {color.rgb.r, color.rgb.g, color.rgb.b, color.alpha}, {share.x, share.y}});
  }
  pieces_.emplace_back(std::move(mesh));
}

void SdlCanvas::drawText(const Affine& toScreen, std::string_view text, const Font& font, Rgba color) {
  const TextLayout layout = typesetter_.layOut(text, font);
  const Quad box = quadAt(toScreen, layout.size, color);
  if (!shows(box)) return;

  const float pixels = std::min(font.size * viewport_.scale() * glyphScale(scaleOf(toScreen)), GlyphAtlas::kMostPixels);
  if (!box.isUpright() || toScreen.a != 1 || toScreen.d != 1 || pixels == GlyphAtlas::kMostPixels) {
    const Affine glyphToText = Affine::scaleAndTurn(font.size / pixels, 0);
    for (const auto& [id, pen] : layout.glyphs) {
      addGlyph({id, pixels}, box.toPixels * Affine::translation(pen) * glyphToText, color);
    }
    return;
  }

  // Plain text goes pixel for pixel. Small glyphs come in several shifts, which keeps their spacing even.
  const float shifts = pixels < 32 ? 3 : 1;
  const Vec2 corner{std::round(box.toPixels.tx), std::round(box.toPixels.ty)};
  for (const auto& [id, pen] : layout.glyphs) {
    const float x = std::round(pen.x * viewport_.scale() * shifts);
    const float wholeX = std::floor(x / shifts);
    addGlyph({id, pixels, (x - wholeX * shifts) / shifts},
             {.d = -1, .tx = corner.x + wholeX, .ty = corner.y - std::round(pen.y * viewport_.scale())}, color);
  }
}

void SdlCanvas::setClip(const Rect& onScreen) { clip_ = pixelsOf(onScreen.intersection(kWholeWindow)); }

void SdlCanvas::finish() {
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
  SDL_RenderClear(&renderer_);
  SDL_Rect clip{};
  for (const auto& piece : pieces_) {
    std::visit(
        [&](const auto& shape) {
          if (!SDL_RectEquals(&clip, &shape.clip)) SDL_RenderSetClipRect(&renderer_, &(clip = shape.clip));
          shape.draw(renderer_);
        },
        piece);
  }
  SDL_RenderSetClipRect(&renderer_, nullptr);
  SDL_RenderFlush(&renderer_);
  glyphs_.endFrame();
  pictures_.endFrame();
}

SDL_Rect SdlCanvas::pixelsOf(const Rect& onScreen) const {
  return Quad{viewport_.toPixels() * Affine::translation(onScreen.origin), onScreen.size}.bounds();
}

Quad SdlCanvas::quadAt(const Affine& toScreen, Size size, Rgba color) const {
  return {.toPixels = viewport_.toPixels() * toScreen, .size = size, .color = color, .clip = clip_};
}

bool SdlCanvas::shows(const Quad& quad) const {
  const SDL_Rect box = quad.bounds();
  return quad.color.alpha > 0 && SDL_HasIntersection(&box, &clip_);
}

void SdlCanvas::add(const Quad& quad) {
  if (quad.hides(window_)) pieces_.clear();
  pieces_.emplace_back(quad);
}

void SdlCanvas::addGlyph(const GlyphAtlas::Key& key, const Affine& penToPixels, Rgba color) {
  const GlyphAtlas::Entry& glyph = glyphs_.find(renderer_, key);
  if (!glyph.texture) return;
  add({.toPixels = penToPixels * Affine::translation(glyph.offset),
       .size = {static_cast<float>(glyph.source.w), static_cast<float>(glyph.source.h)},
       .color = color,
       .clip = clip_,
       .texture = glyph.texture,
       .source = glyph.source});
}

}  // namespace tessaly

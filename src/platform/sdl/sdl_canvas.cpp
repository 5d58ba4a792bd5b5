#include "platform/sdl/sdl_canvas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <ranges>

#include "platform/sdl/cover.h"
#include "platform/sdl/pixel_box.h"

namespace tessaly {
namespace {

constexpr Rect kWholeWindow{{}, kWindow};
// A piece of at least this many pixels is drawn only where it shows, in up to this many rectangles.
constexpr long kLargePiece = 256 * 256;
constexpr std::size_t kMostParts = 4;
// A picture is drawn under a clip of its own, which parts it from a run of draws with its neighbours, only where that
// leaves out at least this many of the pixels of its clear part.
constexpr long kFewestClearPixelsLeftOut = 64 * 64;

/// A piece, and the rectangles in which it shows if it is drawn only there.
struct Shown {
  const Piece* piece;
  std::vector<SDL_Rect> parts;  ///< None where it is drawn whole.
};

/// On the software renderer a picture that is turned or mirrored is made whole, at its size on screen, before the clip
/// cuts it: drawn in parts it costs that much for each. The pixels that it leaves inside the clip are the same.
bool madeWholeBeforeClipping(const Piece& piece) {
  const Quad* quad = std::get_if<Quad>(&piece);
  return quad && quad->texture && (!quad->isUpright() || quad->toPixels.a < 0 || quad->toPixels.d > 0);
}

/// What shows of the pieces inside `area`, in the order they are drawn, and whether opaque ones cover it all. Found
/// from the top down: what opaque pieces hide is left out, and a large piece that shows in a few small parts is drawn
/// in those alone, where that makes it cheaper.
std::pair<std::vector<Shown>, bool> showing(std::span<const Piece* const> drawn, const SDL_Rect& area,
                                            bool inSoftware) {
  std::vector<Shown> shown;
  Cover cover;
  for (const Piece* piece : drawn | std::views::reverse) {
    SDL_Rect within{};
    const SDL_Rect reach = reachOf(*piece);
    if (!SDL_IntersectRect(&reach, &area, &within)) continue;
    std::optional<std::vector<SDL_Rect>> parts = cover.showing(within);
    if (parts && parts->empty()) continue;
    if (!parts) parts.emplace();
    if (!parts || parts->size() > kMostParts || areaOf(within) < kLargePiece ||
        (inSoftware && madeWholeBeforeClipping(*piece)) ||
        std::transform_reduce(parts->begin(), parts->end(), 0L, std::plus{}, areaOf) > areaOf(within) * 3 / 4) {
      parts->clear();  // Under one clip with its neighbours, whose draws the renderer joins.
    }
    shown.push_back({piece, std::move(*parts)});
    const Quad* quad = std::get_if<Quad>(piece);
    if (quad && quad->blend == SDL_BLENDMODE_NONE && quad->isUpright()) cover.add(within);
  }
  std::ranges::reverse(shown);
  return {std::move(shown), cover.hides(area)};
}

bool drawsInSoftware(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(&renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

/// `within`, narrowed to the pixels that the inked part of a piece's picture may change, where that is worth it.
SDL_Rect inkedWithin(const Piece& piece, const SDL_Rect& within) {
  const Quad* quad = std::get_if<Quad>(&piece);
  if (!quad || SDL_RectEmpty(&quad->inked)) return within;
  const SDL_Rect reach = reachOf(piece);
  const SDL_Rect span = spanOf(piece);
  SDL_Rect inked{};
  SDL_Rect spanned{};
  SDL_IntersectRect(&reach, &within, &inked);
  SDL_IntersectRect(&span, &within, &spanned);
  return areaOf(spanned) - areaOf(inked) >= kFewestClearPixelsLeftOut ? inked : within;
}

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
                     PictureCache& pictures, UnreadyPictures unready)
    : renderer_(renderer),
      typesetter_(typesetter),
      glyphs_(glyphs),
      pictures_(pictures),
      unready_(unready),
      viewport_(surface),
      surface_{0, 0, static_cast<int>(surface.width), static_cast<int>(surface.height)},
      window_(pixelsOf(kWholeWindow)),
      clip_(window_),
      inSoftware_(drawsInSoftware(renderer)) {}

void SdlCanvas::fill(const Affine& toScreen, Size size, Rgba color) {
  Quad quad = quadAt(toScreen, size, color);
  if (color.alpha == 255) quad.blend = SDL_BLENDMODE_NONE;
  if (shows(quad)) add(quad);
}

void SdlCanvas::drawTexture(const Affine& toScreen, const Texture& texture, const Rect& source, Rgba tint,
                            Blend blend) {
  Quad quad = quadAt(toScreen, source.size, tint);
  if (!shows(quad)) return;
  // SDL's software renderer turns each part on its own, and the edges of two would not meet: it draws a turned
  // picture from one texture, of a smaller level where the part crosses from one to the next.
  const int most = inSoftware_ && !quad.isUpright() ? 1 : PictureCache::Regions::kMost;
  const PictureCache::Regions regions =
      pictures_.region(renderer_, texture, source, scaleOf(quad.toPixels), unready_, most);
  const std::span parts(regions.parts.data(), regions.count);
  const int rows = std::transform_reduce(parts.begin(), parts.end(), 0, std::plus{},
                                         [](const PictureCache::Region& part) { return part.source.h; });
  int above = 0;  // Rows of the parts drawn so far.
  for (const PictureCache::Region& region : parts) {
    Quad part = parts.size() == 1 ? quad
                                  : quad.band(static_cast<float>(above) / static_cast<float>(rows),
                                              static_cast<float>(above + region.source.h) / static_cast<float>(rows));
    above += region.source.h;
    if (!region.texture || SDL_RectEmpty(&region.inked)) continue;
    part.texture = region.texture;
    part.source = region.source;
    if (!inSoftware_ && !SDL_RectEquals(&region.inked, &region.source)) part.inked = region.inked;
    if (region.opaque && tint.alpha == 255 && part.isUpright()) part.blend = SDL_BLENDMODE_NONE;
    if (blend == Blend::Additive) part.blend = SDL_BLENDMODE_ADD;
    if (parts.size() == 1 || shows(part)) add(part);
  }
}

void SdlCanvas::drawTriangles(const Affine& toScreen, std::span<const Vertex> vertices, std::span<const int> corners,
                              const Texture* texture, Blend blend) {
  const Affine toPixels = viewport_.toPixels() * toScreen;
  Mesh mesh{.corners = {corners.begin(), corners.end()},
            .blend = blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND,
            .clip = clip_};
  // Where the picture lies in its texture, in shares of the texture's sides.
  SDL_FRect within{};
  if (texture) {
    // Triangles cannot be drawn in parts: where the picture crosses from one texture to the next, from a level that
    // does not.
    const PictureCache::Regions regions =
        pictures_.region(renderer_, *texture, {{}, texture->size}, scaleOf(toPixels), unready_, 1);
    if (regions.count == 0) return;
    const PictureCache::Region& region = regions.parts.front();
    mesh.texture = region.texture;
    SDL_Point sides{};
    if (!mesh.texture || SDL_QueryTexture(mesh.texture, nullptr, nullptr, &sides.x, &sides.y) != 0) return;
    const auto share = [](int texels, int side) { return static_cast<float>(texels) / static_cast<float>(side); };
    within = {share(region.source.x, sides.x), share(region.source.y, sides.y), share(region.source.w, sides.x),
              share(region.source.h, sides.y)};
  }
  mesh.vertices.reserve(vertices.size());
  for (const Vertex& vertex : vertices) {
    const Vec2 at = toPixels(vertex.at);
    const Vec2 share = texture ? Vec2{within.x + vertex.texel.x / texture->size.width * within.w,
                                      within.y + vertex.texel.y / texture->size.height * within.h}
                               : Vec2{};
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

void SdlCanvas::finish(std::span<const SDL_Rect> areas) {
  for (const SDL_Rect& area : areas) drawWithin(area);
  SDL_RenderSetClipRect(&renderer_, nullptr);
  SDL_RenderFlush(&renderer_);
  glyphs_.endFrame();
}

void SdlCanvas::replaceBottom(std::size_t pieces, const Quad& standIn) {
  replaced_ = pieces;
  standIn_ = standIn;
}

void SdlCanvas::drawWithin(const SDL_Rect& area) {
  std::vector<const Piece*> drawn;
  drawn.reserve(pieces_.size() - replaced_ + 1);
  if (replaced_ > 0) drawn.push_back(&standIn_);
  for (const Piece& piece : std::span(pieces_).subspan(replaced_)) drawn.push_back(&piece);
  const auto [shown, covered] = showing(drawn, area, inSoftware_);

  if (!covered) {
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    if (SDL_RectEquals(&area, &surface_)) {
      SDL_RenderClear(&renderer_);  // Much quicker than a fill, but it takes no clip.
    } else {
      SDL_RenderSetClipRect(&renderer_, nullptr);
      SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
      SDL_RenderFillRect(&renderer_, &area);
    }
    ++cost_.draws;
    ++cost_.batches;
    cost_.pixels += areaOf(area);
    batch_ = {};
  }
  SDL_Rect clip{};
  for (const auto& [piece, parts] : shown) {
    std::visit(
        [&](const auto& shape) {
          const auto drawWithin = [&](const SDL_Rect& part) {
            SDL_Rect within{};
            SDL_IntersectRect(&shape.clip, &part, &within);
            within = inkedWithin(*piece, within);
            if (!SDL_RectEquals(&clip, &within)) SDL_RenderSetClipRect(&renderer_, &(clip = within));
            shape.draw(renderer_);
            count(*piece, within);
          };
          if (parts.empty()) drawWithin(area);
          for (const SDL_Rect& part : parts) drawWithin(part);
        },
        *piece);
  }
}

void SdlCanvas::count(const Piece& piece, const SDL_Rect& within) {
  SDL_Rect drawn{};
  const SDL_Rect span = spanOf(piece);
  if (!SDL_IntersectRect(&span, &within, &drawn)) return;
  const Batch batch = std::visit([&](const auto& shape) { return Batch{shape.texture, shape.blend, within}; }, piece);
  const long pixels = areaOf(drawn);
  ++cost_.draws;
  cost_.pixels += pixels;
  if (batch.blend != SDL_BLENDMODE_NONE) cost_.blendedPixels += pixels;
  if (batch.texture != batch_.texture || batch.blend != batch_.blend || !SDL_RectEquals(&batch.clip, &batch_.clip)) {
    ++cost_.batches;
  }
  batch_ = batch;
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

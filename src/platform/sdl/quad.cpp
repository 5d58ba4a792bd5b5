#include "platform/sdl/quad.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <type_traits>
#include <utility>

namespace tessaly {
namespace {

/// A place among the pixels, kept near enough that it fits an int once rounded.
float nearby(float value) {
  constexpr float kFarAway = 1e6f;
  return std::fmin(std::fmax(value, -kFarAway), kFarAway);
}

/// Start and length in whole pixels. Rounding both edges leaves no seam between neighbours; a thin line has its
/// thickness rounded instead, so that it neither vanishes nor flickers as it moves.
std::pair<int, int> snap(float start, float length) {
  constexpr float kThinLine = 4;
  const auto round = [](float value) { return static_cast<int>(std::floor(nearby(value) + 0.5f)); };
  if (length > 0 && length < kThinLine) {
    const int thickness = std::max(1, round(length));
    return {round(start + (length - static_cast<float>(thickness)) / 2), thickness};
  }
  return {round(start), round(start + length) - round(start)};
}

void fillUpright(SDL_Renderer& renderer, const Quad& quad) {
  const SDL_Rect box = quad.bounds();
  SDL_SetRenderDrawColor(&renderer, quad.color.rgb.r, quad.color.rgb.g, quad.color.rgb.b, quad.color.alpha);
  SDL_RenderFillRect(&renderer, &box);
}

void fillTurned(SDL_Renderer& renderer, const Quad& quad) {
  constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
  const auto corner = [&quad](Vec2 fractions) {
    const Vec2 at = quad.toPixels(quad.size.at(fractions));
    return SDL_Vertex{{at.x, at.y}, {quad.color.rgb.r, quad.color.rgb.g, quad.color.rgb.b, quad.color.alpha}};
  };
  const std::array corners{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
  SDL_RenderGeometry(&renderer, nullptr, corners.data(), corners.size(), kTriangles.data(), kTriangles.size());
}

void copyUpright(SDL_Renderer& renderer, const Quad& quad) {
  const SDL_Rect box = quad.bounds();
  const bool acrossX = quad.toPixels.a < 0;
  const bool acrossY = quad.toPixels.d > 0;
  const auto flip =
      static_cast<SDL_RendererFlip>((acrossX ? SDL_FLIP_HORIZONTAL : 0) | (acrossY ? SDL_FLIP_VERTICAL : 0));
  SDL_RenderCopyEx(&renderer, quad.texture, &quad.source, &box, 0, nullptr, flip);
}

/// As a turned rectangle and not as triangles, which the software renderer neither filters nor maps correctly when
/// they are large. The price is that a picture never shears.
void copyTurned(SDL_Renderer& renderer, const Quad& quad) {
  const Affine& m = quad.toPixels;
  const float width = quad.size.width * std::hypot(m.a, m.b);
  const float height = quad.size.height * std::hypot(m.c, m.d);
  const Vec2 center = m(quad.size.center());
  const SDL_FRect box{center.x - width / 2, center.y - height / 2, width, height};
  const bool mirrored = m.a * m.d > m.b * m.c;
  SDL_RenderCopyExF(&renderer, quad.texture, &quad.source, &box, std::atan2(m.b, m.a) * 180 / std::numbers::pi, nullptr,
                    mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

bool same(const SDL_Rect& one, const SDL_Rect& other) { return SDL_RectEquals(&one, &other) == SDL_TRUE; }

bool same(const SDL_Vertex& one, const SDL_Vertex& other) {
  return one.position.x == other.position.x && one.position.y == other.position.y && one.color.r == other.color.r &&
         one.color.g == other.color.g && one.color.b == other.color.b && one.color.a == other.color.a &&
         one.tex_coord.x == other.tex_coord.x && one.tex_coord.y == other.tex_coord.y;
}

SDL_Rect grown(SDL_Rect box) { return {box.x - 1, box.y - 1, box.w + 2, box.h + 2}; }

SDL_Rect boxAround(std::span<const SDL_Vertex> vertices) {
  if (vertices.empty()) return {};
  SDL_FPoint low = vertices.front().position;
  SDL_FPoint high = low;
  for (const SDL_Vertex& vertex : vertices) {
    low = {std::fmin(low.x, vertex.position.x), std::fmin(low.y, vertex.position.y)};
    high = {std::fmax(high.x, vertex.position.x), std::fmax(high.y, vertex.position.y)};
  }
  const SDL_FRect box{low.x, low.y, high.x - low.x, high.y - low.y};
  return Quad{.toPixels = Affine::translation({box.x, box.y}), .size = {box.w, box.h}}.bounds();
}

/// The whole pixels that a box among them touches.
SDL_Rect around(const Rect& box) {
  const auto whole = [](float value, float (*round)(float)) { return static_cast<int>(round(nearby(value))); };
  const int left = whole(box.left(), std::floor);
  const int top = whole(box.bottom(), std::floor);
  return {left, top, whole(box.right(), std::ceil) - left, whole(box.top(), std::ceil) - top};
}

/// Where drawing puts the quad's own space among the pixels: an upright one fills its whole pixels.
Affine placed(const Quad& quad) {
  if (!quad.isUpright()) return quad.toPixels;
  const SDL_Rect box = quad.bounds();
  const bool acrossX = quad.toPixels.a < 0;
  const bool acrossY = quad.toPixels.d > 0;
  const float perX = static_cast<float>(box.w) / quad.size.width;
  const float perY = static_cast<float>(box.h) / quad.size.height;
  return {.a = acrossX ? -perX : perX,
          .d = acrossY ? perY : -perY,
          .tx = static_cast<float>(acrossX ? box.x + box.w : box.x),
          .ty = static_cast<float>(acrossY ? box.y : box.y + box.h)};
}

/// The pixels that the inked part of a quad's picture touches. The top of the source is the quad's top.
SDL_Rect aroundInk(const Quad& quad) {
  const SDL_Rect& from = quad.source;
  const SDL_Rect& part = quad.inked;
  const Vec2 perTexel{quad.size.width / static_cast<float>(from.w), quad.size.height / static_cast<float>(from.h)};
  const Vec2 corner{static_cast<float>(part.x - from.x) * perTexel.x,
                    static_cast<float>(from.y + from.h - part.y - part.h) * perTexel.y};
  const Size size{static_cast<float>(part.w) * perTexel.x, static_cast<float>(part.h) * perTexel.y};
  return around((placed(quad) * Affine::translation(corner)).bounds(size));
}

/// Of a quad, the whole pixels of an upright one, or else the box around it and the pixel beyond that filtering may
/// reach; with `inkedOnly`, those of its picture's inked part alone.
SDL_Rect drawnBox(const Quad& quad, bool inkedOnly) {
  const SDL_Rect whole = quad.isUpright() ? quad.bounds() : grown(quad.bounds());
  if (!inkedOnly || SDL_RectEmpty(&quad.inked)) return whole;
  // Pixels whose centres lie outside the inked part sample clear texels alone: its edge is a clear texel.
  const SDL_Rect ink = quad.isUpright() ? aroundInk(quad) : grown(aroundInk(quad));
  SDL_Rect box{};
  return SDL_IntersectRect(&ink, &whole, &box) ? box : SDL_Rect{};
}

SDL_Rect reach(const Piece& piece, bool inkedOnly) {
  SDL_Rect box{};
  const SDL_Rect& clip = std::visit([](const auto& shape) -> const SDL_Rect& { return shape.clip; }, piece);
  const SDL_Rect drawn = std::visit(
      [=](const auto& shape) {
        if constexpr (std::is_same_v<std::decay_t<decltype(shape)>, Quad>) {
          return drawnBox(shape, inkedOnly);
        } else {
          return grown(boxAround(shape.vertices));
        }
      },
      piece);
  return SDL_IntersectRect(&drawn, &clip, &box) ? box : SDL_Rect{};
}

}  // namespace

bool operator==(const Quad& one, const Quad& other) {
  // An upright one is drawn into its whole pixels, however far it lies between them.
  const bool sameShape = one.isUpright() && other.isUpright()
                             ? same(one.bounds(), other.bounds()) && (one.toPixels.a < 0) == (other.toPixels.a < 0) &&
                                   (one.toPixels.d > 0) == (other.toPixels.d > 0)
                             : one.toPixels == other.toPixels && one.size == other.size;
  return sameShape && one.color == other.color && one.blend == other.blend && same(one.clip, other.clip) &&
         one.texture == other.texture && same(one.source, other.source) && same(one.inked, other.inked);
}

bool operator==(const Mesh& one, const Mesh& other) {
  const auto sameVertex = [](const SDL_Vertex& a, const SDL_Vertex& b) { return same(a, b); };
  return one.texture == other.texture && one.blend == other.blend && same(one.clip, other.clip) &&
         std::ranges::equal(one.corners, other.corners) && std::ranges::equal(one.vertices, other.vertices, sameVertex);
}

SDL_Rect reachOf(const Piece& piece) { return reach(piece, true); }

SDL_Rect spanOf(const Piece& piece) { return reach(piece, false); }

SDL_Rect Quad::bounds() const {
  const Rect box = toPixels.bounds(size);
  const auto [x, width] = snap(box.origin.x, box.size.width);
  const auto [y, height] = snap(box.origin.y, box.size.height);
  return {x, y, width, height};
}

bool Quad::hides(const SDL_Rect& area) const {
  if (blend != SDL_BLENDMODE_NONE || !isUpright()) return false;
  SDL_Rect covered = bounds();
  return SDL_IntersectRect(&covered, &clip, &covered) && SDL_IntersectRect(&covered, &area, &covered) &&
         SDL_RectEquals(&covered, &area);
}

void Quad::draw(SDL_Renderer& renderer) const {
  if (!texture) {
    SDL_SetRenderDrawBlendMode(&renderer, blend);
    return isUpright() ? fillUpright(renderer, *this) : fillTurned(renderer, *this);
  }
  SDL_SetTextureBlendMode(texture, blend);
  SDL_SetTextureColorMod(texture, color.rgb.r, color.rgb.g, color.rgb.b);
  SDL_SetTextureAlphaMod(texture, color.alpha);
  return isUpright() ? copyUpright(renderer, *this) : copyTurned(renderer, *this);
}

Quad Quad::band(float fromTop, float toTop) const {
  // The top of the source is the top of the quad's own space.
  Quad part = *this;
  part.size.height = size.height * (toTop - fromTop);
  if (!isUpright()) {
    part.toPixels = toPixels * Affine::translation({0, size.height * (1 - toTop)});
    return part;
  }
  const SDL_Rect box = bounds();
  const bool acrossY = toPixels.d > 0;  // The top of the source lies at the bottom.
  const auto row = [&](float share) {
    const int down = static_cast<int>(std::lround(share * static_cast<float>(box.h)));
    return acrossY ? box.y + box.h - down : box.y + down;
  };
  const int top = std::min(row(fromTop), row(toTop));
  const int bottom = std::max(row(fromTop), row(toTop));
  const float perY = static_cast<float>(bottom - top) / part.size.height;
  part.toPixels = {.a = toPixels.a,
                   .d = acrossY ? perY : -perY,
                   .tx = toPixels.tx,
                   .ty = static_cast<float>(acrossY ? top : bottom)};
  return part;
}

void Mesh::draw(SDL_Renderer& renderer) const {
  // The colours of the corners tint the texture: its own colour and alpha modulation play no part.
  if (texture) {
    SDL_SetTextureBlendMode(texture, blend);
  } else {
    SDL_SetRenderDrawBlendMode(&renderer, blend);
  }
  SDL_RenderGeometry(&renderer, texture, vertices.data(), static_cast<int>(vertices.size()), corners.data(),
                     static_cast<int>(corners.size()));
}

}  // namespace tessaly

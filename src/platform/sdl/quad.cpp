#include "platform/sdl/quad.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace tessaly {
namespace {

/// Start and length in whole pixels. Rounding both edges leaves no seam between neighbours; a thin line has its
/// thickness rounded instead, so that it neither vanishes nor flickers as it moves.
std::pair<int, int> snap(float start, float length) {
  constexpr float kThinLine = 4;
  constexpr float kFarAway = 1e6f;
  const auto round = [=](float value) {
    return static_cast<int>(std::floor(std::fmin(std::fmax(value, -kFarAway), kFarAway) + 0.5f));
  };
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
  const int flip = (quad.toPixels.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (quad.toPixels.d > 0 ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyEx(&renderer, quad.texture, &quad.source, &box, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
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

}  // namespace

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

#include "platform/sdl/backdrop_cache.h"

#include <algorithm>
#include <type_traits>

#include "platform/sdl/pixel_box.h"

namespace tessaly {
namespace {

/// A quad that the cache can stand in for: upright, so that a move by whole pixels moves its pixels alike. One drawn
/// into the cache must lie inside its clip, so that a later move shows none of it that was cut away.
const Quad* cacheable(const Piece& piece, bool drawnIntoCache) {
  const Quad* quad = std::get_if<Quad>(&piece);
  if (!quad || !quad->isUpright()) return nullptr;
  if (!drawnIntoCache) return quad;
  SDL_Rect box = quad->bounds();
  SDL_Rect inside{};
  return SDL_IntersectRect(&box, &quad->clip, &inside) && SDL_RectEquals(&inside, &box) ? quad : nullptr;
}

const SDL_Rect& clipOf(const Piece& piece) { return std::get<Quad>(piece).clip; }

/// How far `now` lies from `then`, in whole pixels, if that is all that differs. Both are upright.
std::optional<SDL_Point> moveBetween(const Quad& then, const Quad& now) {
  const SDL_Rect from = then.bounds();
  const SDL_Rect to = now.bounds();
  const bool flipped = (then.toPixels.a < 0) != (now.toPixels.a < 0) || (then.toPixels.d < 0) != (now.toPixels.d < 0);
  Quad moved = now;
  moved.toPixels = then.toPixels;
  if (from.w != to.w || from.h != to.h || flipped || !(moved == then)) return std::nullopt;
  return SDL_Point{to.x - from.x, to.y - from.y};
}

/// How many of the first pieces are those of `then`, all moved by the same whole pixels, and by how far.
template <class Then>
std::pair<std::size_t, SDL_Point> keptBottom(std::span<const Piece> pieces, std::span<const Then> then) {
  std::size_t kept = 0;
  SDL_Point move{};
  for (; kept < std::min(pieces.size(), then.size()); ++kept) {
    // Against the cache, only a move; against the frame before, these are to be drawn into it.
    constexpr bool kBuilding = !std::is_same_v<Then, Quad>;
    const Quad* now = cacheable(pieces[kept], kBuilding);
    const Quad* was = nullptr;
    if constexpr (kBuilding) {
      was = cacheable(then[kept], false);
    } else {
      was = &then[kept];
    }
    const std::optional<SDL_Point> step = now && was ? moveBetween(*was, *now) : std::nullopt;
    if (!step) break;
    // One clip for all, which the copy takes.
    if (kept > 0 && (step->x != move.x || step->y != move.y || !SDL_RectEquals(&now->clip, &clipOf(pieces[0])))) break;
    move = *step;
  }
  return {kept, move};
}

long picturePixels(std::span<const Piece> bottom) {
  long pixels = 0;
  for (const Piece& piece : bottom) {
    const Quad& quad = std::get<Quad>(piece);
    if (quad.texture) pixels += areaOf(quad.bounds());
  }
  return pixels;
}

Quad copyOf(SDL_Texture* texture, const SDL_Rect& surface, SDL_Point move, const SDL_Rect& clip) {
  return {.toPixels = {.d = -1, .tx = static_cast<float>(move.x), .ty = static_cast<float>(move.y + surface.h)},
          .size = {static_cast<float>(surface.w), static_cast<float>(surface.h)},
          .color = {kWhite, 255},
          .blend = SDL_BLENDMODE_NONE,
          .clip = clip,
          .texture = texture,
          .source = surface};
}

}  // namespace

std::optional<BackdropCache::StandIn> BackdropCache::find(SDL_Renderer& renderer, std::span<const Piece> pieces,
                                                          std::span<const Piece> before, const SDL_Rect& surface,
                                                          std::uint64_t texturesLetGo) {
  // A texture made since may have taken the address of one that was drawn into the cache and let go of.
  if (texturesLetGo != texturesLetGo_ || !SDL_RectEquals(&surface, &surface_)) cached_.clear();
  texturesLetGo_ = texturesLetGo;

  if (!cached_.empty()) {
    const auto [kept, move] = keptBottom(pieces, std::span<const Quad>(cached_));
    if (kept == cached_.size()) return StandIn{kept, copyOf(texture_.get(), surface, move, cached_.front().clip)};
    // It stays: the same backdrop often comes back, from under a picture that hid the whole window for a while.
  }

  const auto [kept, move] = keptBottom(pieces, before);
  const std::span<const Piece> bottom = pieces.first(kept);
  // One copy is quicker than a fill under a board of a quarter of the window, which it blends over.
  if (bottom.empty() || picturePixels(bottom) * 4 < areaOf(surface)) return std::nullopt;
  if (!build(renderer, bottom, surface)) return std::nullopt;
  return StandIn{kept, copyOf(texture_.get(), surface, {}, cached_.front().clip)};
}

bool BackdropCache::build(SDL_Renderer& renderer, std::span<const Piece> bottom, const SDL_Rect& surface) {
  if (!texture_ || !SDL_RectEquals(&surface, &surface_)) {
    texture_ = makeTexture(renderer, surface.w, surface.h, kPixelFormat, SDL_TEXTUREACCESS_TARGET);
    if (texture_) SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);  // It is only ever copied whole.
    surface_ = surface;
  }
  cached_.clear();
  if (!texture_ || SDL_SetRenderTarget(&renderer, texture_.get()) != 0) return false;
  SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 255);
  SDL_RenderClear(&renderer);
  for (const Piece& piece : bottom) {
    const Quad& quad = std::get<Quad>(piece);
    SDL_RenderSetClipRect(&renderer, &quad.clip);
    quad.draw(renderer);
    cached_.push_back(quad);
  }
  SDL_RenderSetClipRect(&renderer, nullptr);
  SDL_SetRenderTarget(&renderer, nullptr);
  return true;
}

}  // namespace tessaly

#include "platform/sdl/glyph_atlas.h"

#include <algorithm>

namespace tessaly {
namespace {

constexpr int kPageSide = 512;  // Small enough to be made in the middle of a frame.
constexpr std::size_t kMostPages = 12;
// One clear pixel around a glyph is drawn with it and softens its turned edge; a second keeps its neighbours out.
constexpr int kMargin = 2;
constexpr Uint32 kClearWhite = 0x00FFFFFF;

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::find(SDL_Renderer& renderer, const Key& key) {
  const auto [entry, isNew] = entries_.try_emplace(key);
  if (isNew) {
    const FT_GlyphSlotRec* glyph = typesetter_.rasterize(key.glyph, key.pixels, key.shift);
    if (glyph && glyph->bitmap.width > 0 && glyph->bitmap.rows > 0) entry->second = add(renderer, *glyph);
  }
  return entry->second;
}

void GlyphAtlas::endFrame() {
  if (pages_.size() <= kMostPages) return;
  pagesLetGo_ += pages_.size();
  entries_.clear();
  pages_.clear();
}

GlyphAtlas::Entry GlyphAtlas::add(SDL_Renderer& renderer, const FT_GlyphSlotRec& glyph) {
  const int width = static_cast<int>(glyph.bitmap.width);
  const int height = static_cast<int>(glyph.bitmap.rows);
  if (std::max(width, height) + 2 * kMargin > kPageSide) return {};
  const SDL_Rect place = allocate(renderer, width + 2 * kMargin, height + 2 * kMargin);

  std::vector<Uint32> pixels(static_cast<std::size_t>(place.w) * place.h, kClearWhite);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Uint32 coverage = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
      pixels[(y + kMargin) * place.w + x + kMargin] |= coverage << 24;
    }
  }
  SDL_Texture* page = pages_.back().get();
  SDL_UpdateTexture(page, &place, pixels.data(), place.w * static_cast<int>(sizeof(Uint32)));
  return {page,
          {place.x + 1, place.y + 1, width + 2, height + 2},
          {static_cast<float>(glyph.bitmap_left - 1), static_cast<float>(glyph.bitmap_top - height - 1)}};
}

SDL_Rect GlyphAtlas::allocate(SDL_Renderer& renderer, int width, int height) {
  if (shelf_.w + width > kPageSide) shelf_ = {0, shelf_.y + shelf_.h, 0, 0};
  if (pages_.empty() || shelf_.y + height > kPageSide) {
    pages_.push_back(makeTexture(renderer, kPageSide, kPageSide));
    shelf_ = {};
  }
  const SDL_Rect place{shelf_.w, shelf_.y, width, height};
  shelf_.w += width;
  shelf_.h = std::max(shelf_.h, height);
  return place;
}

}  // namespace tessaly

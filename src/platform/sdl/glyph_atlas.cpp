#include "platform/sdl/glyph_atlas.h"

#include <algorithm>

namespace tessaly {
namespace {

constexpr int kPageSide = 512;  // Small enough to be made in the middle of a frame.
// Pages beyond this many go once unused for a while; beyond the larger number, all go.
constexpr std::size_t kPagesKept = 2;
constexpr std::size_t kMostPages = 12;
// A page that was drawn from this recently is in use, even while its text blinks.
constexpr std::int64_t kFramesInUse = 120;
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
  if (const auto page =
          std::ranges::find(pages_, entry->second.texture, [](const Page& each) { return each.texture.get(); });
      page != pages_.end()) {
    page->lastUsed = frame_;
  }
  return entry->second;
}

void GlyphAtlas::endFrame() {
  ++frame_;
  if (pages_.size() > kMostPages) {
    pagesLetGo_ += pages_.size();
    entries_.clear();
    pages_.clear();
    return;
  }
  while (pages_.size() > kPagesKept) {
    const auto oldest = std::ranges::min_element(pages_.begin(), pages_.end() - 1, {}, &Page::lastUsed);
    if (frame_ - oldest->lastUsed < kFramesInUse) return;
    std::erase_if(entries_, [page = oldest->texture.get()](const auto& entry) { return entry.second.texture == page; });
    pages_.erase(oldest);
    ++pagesLetGo_;
  }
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
  SDL_Texture* page = pages_.back().texture.get();
  SDL_UpdateTexture(page, &place, pixels.data(), place.w * static_cast<int>(sizeof(Uint32)));
  return {page,
          {place.x + 1, place.y + 1, width + 2, height + 2},
          {static_cast<float>(glyph.bitmap_left - 1), static_cast<float>(glyph.bitmap_top - height - 1)}};
}

SDL_Rect GlyphAtlas::allocate(SDL_Renderer& renderer, int width, int height) {
  if (shelf_.w + width > kPageSide) shelf_ = {0, shelf_.y + shelf_.h, 0, 0};
  if (pages_.empty() || shelf_.y + height > kPageSide) {
    pages_.push_back({makeTexture(renderer, kPageSide, kPageSide), frame_});
    shelf_ = {};
  }
  const SDL_Rect place{shelf_.w, shelf_.y, width, height};
  shelf_.w += width;
  shelf_.h = std::max(shelf_.h, height);
  return place;
}

}  // namespace tessaly

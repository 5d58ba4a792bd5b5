#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/sdl/typesetter.h"
#include "platform/sdl_handles.h"

namespace tessaly {

/// White glyphs on shared textures, each drawn once for a size.
class GlyphAtlas {
 public:
  /// The largest em that it draws.
  static constexpr float kMostPixels = 400;

  struct Key {
    GlyphId glyph;
    float pixels = 0;  ///< Of the em.
    float shift = 0;   ///< To the right, in a fraction of a pixel.

    friend auto operator<=>(const Key&, const Key&) = default;
  };

  struct Entry {
    SDL_Texture* texture = nullptr;  ///< Null where there is nothing to see.
    SDL_Rect source{};
    Vec2 offset;  ///< From the pen to the lower left corner, y up.
  };

  explicit GlyphAtlas(Typesetter& typesetter) : typesetter_(typesetter) {}

  const Entry& find(SDL_Renderer& renderer, const Key& key);
  /// Lets go of the pages unused the longest while there are many, and starts afresh if the frames keep using too
  /// many. No earlier `Entry` may be drawn after this.
  void endFrame();
  /// Counts the pages let go of: a new one may take the address of one, and hold other glyphs.
  std::uint64_t pagesLetGo() const { return pagesLetGo_; }

 private:
  Entry add(SDL_Renderer& renderer, const FT_GlyphSlotRec& glyph);
  /// Finds room on the last page, shelf by shelf, or else on a new one.
  SDL_Rect allocate(SDL_Renderer& renderer, int width, int height);

  struct Page {
    OwnedTexture texture;
    std::int64_t lastUsed = 0;
  };

  Typesetter& typesetter_;
  std::map<Key, Entry> entries_;
  std::vector<Page> pages_;  // The last is being filled.
  std::int64_t frame_ = 0;
  SDL_Rect shelf_{};  // As far as it is filled.
  std::uint64_t pagesLetGo_ = 0;
};

}  // namespace tessaly

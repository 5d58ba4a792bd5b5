/*
 * Fills the atlas with glyphs at nine sizes, then draws only one of them for 200 frames and checks
 * which pages survive. `write` looks up each glyph and gives its entries, and `pagesOf` reduces
 * these to their distinct textures. Each `endFrame` closes a frame in which the other sizes went
 * undrawn.
 */
#include "platform/sdl/glyph_atlas.h"

#include <gtest/gtest.h>

#include <set>

namespace tessaly {
namespace {

struct GlyphAtlasTest : testing::Test {
  /// The glyphs of a line at an em of `pixels`, which fill about a page at 120.
  std::vector<const GlyphAtlas::Entry*> write(float pixels) {
    std::vector<const GlyphAtlas::Entry*> entries;
    for (const auto& glyph : typesetter.layOut("ABCDEFGHIJKLMNOPQRSTUVWXYZ", {"arial", 40}).glyphs) {
      entries.push_back(&atlas.find(*renderer, {glyph.id, pixels}));
    }
    return entries;
  }
  static std::set<SDL_Texture*> pagesOf(const std::vector<const GlyphAtlas::Entry*>& entries) {
    std::set<SDL_Texture*> pages;
    for (const GlyphAtlas::Entry* entry : entries) pages.insert(entry->texture);
    return pages;
  }

  // Destroyed from last to first: the atlas before the renderer that its textures belong to, and
  // the renderer before the surface it draws into.
  OwnedSurface target = makeSurface(64, 64);
  OwnedRenderer renderer{SDL_CreateSoftwareRenderer(target.get())};
  Typesetter typesetter;
  GlyphAtlas atlas{typesetter};
};

TEST_F(GlyphAtlasTest, PagesThatGoUnusedGoOnceThereAreManyAndThoseInUseStay) {
  // Copied, so that the later comparison does not read this entry again.
  const SDL_Rect kept = write(100).front()->source;
  for (const float pixels : {104.f, 108.f, 112.f, 116.f, 120.f, 124.f, 128.f, 132.f}) write(pixels);
  const std::set<SDL_Texture*> before = pagesOf(write(100));
  for (int frame = 0; frame < 200; ++frame) {
    write(100);
    atlas.endFrame();
  }
  EXPECT_GT(atlas.pagesLetGo(), 0U) << "pages of sizes no longer drawn go";

  const std::vector<const GlyphAtlas::Entry*> again = write(100);
  EXPECT_EQ(pagesOf(again), before) << "the glyphs in use keep their places";
  EXPECT_TRUE(SDL_RectEquals(&again.front()->source, &kept));
  for (const GlyphAtlas::Entry* entry : write(132)) EXPECT_NE(entry->texture, nullptr) << "one that went is drawn anew";
}

}  // namespace
}  // namespace tessaly

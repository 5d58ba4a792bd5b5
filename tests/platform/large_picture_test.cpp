#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/headless/scratch_folder.h"
#include "platform/open_gl_window.h"
#include "platform/pictures/limits.h"
#include "platform/pictures/picture_cache.h"
#include "platform/pictures/strips.h"
#include "platform/pixel_difference.h"
#include "platform/sdl/sdl_graphics.h"
#include "platform/sdl_handles.h"

namespace tessaly {
namespace {

// Too large for one texture: it goes to the renderer in two strips, the first drawn for its rows up to 951.
constexpr int kWidth = 1100;
constexpr int kHeight = 1400;
constexpr int kStripRows = picture::kMostPixelsATexture / kWidth - 2;
static_assert(kStripRows == 951);
// Across the line between the strips.
constexpr Rect kAcross{{100, 800}, {400, 300}};

Uint32& pixel(SDL_Surface& surface, int x, int y) { return static_cast<Uint32*>(surface.pixels)[y * surface.w + x]; }

using Colours = Uint32 (*)(int x, int y);

/// Slopes of colour that turn back, with no edge: a part drawn a row out of place differs by 4, while sampling a
/// texel's fraction apart differs by less.
int slope(int at, int step) { return std::abs((at * step) % 510 - 255); }
Uint32 slopes(int x, int y) {
  return 0xFF000000 | static_cast<Uint32>(slope(y, 4)) << 16 | static_cast<Uint32>(slope(x + y, 2)) << 8 |
         static_cast<Uint32>(slope(x, 3));
}

/// Two colours that meet at the line between the strips, and slopes across: filtering mixes them where the picture is
/// enlarged, which a strip that held no row beyond its own could not.
Uint32 meetingAtTheLine(int x, int y) {
  return 0xFF000000 | (y < kStripRows ? 0xF02000 : 0x10E000) | static_cast<Uint32>(slope(x, 3));
}

/// The rows and columns from `first` of the large picture, in a file of their own.
std::string savePart(const ScratchFolder& folder, const char* name, Colours colours, SDL_Point first, int width,
                     int height) {
  const OwnedSurface picture = makeSurface(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixel(*picture, x, y) = colours(first.x + x, first.y + y);
  }
  const std::string path = folder.path() / name;
  IMG_SavePNG(picture.get(), path.c_str());
  return path;
}

int sidesOf(SDL_Texture* texture) {
  int width = 0;
  int height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  return width * height;
}

TEST(LargePicture, GoesToTheRendererInStripsWithinTheLimitAndAPartAcrossThemInARegionFromEach) {
  ScratchFolder folder;
  const std::string path = savePart(folder, "large.png", slopes, {}, kWidth, kHeight);
  const OwnedSurface window = makeSurface(64, 64);
  const OwnedRenderer renderer{SDL_CreateSoftwareRenderer(window.get())};
  PictureCache pictures;
  const Texture large = pictures.load(path).texture.value();
  for (bool busy = true; busy;) {
    const bool drawable = pictures.prepare(large);
    busy = pictures.step(*renderer) || !drawable;
  }

  const PictureCache::Regions across = pictures.region(*renderer, large, kAcross, 1);
  ASSERT_EQ(across.count, 2);
  EXPECT_NE(across.parts[0].texture, across.parts[1].texture);
  for (const PictureCache::Region& part : std::span(across.parts.data(), 2)) {
    EXPECT_LE(sidesOf(part.texture), picture::kMostPixelsATexture);
  }
  // Each from the rows of its own strip, the second sharing a row with the first.
  EXPECT_EQ(across.parts[0].source.y, 800);
  EXPECT_EQ(across.parts[0].source.h, kStripRows - 800);
  EXPECT_EQ(across.parts[1].source.y, 1);
  EXPECT_EQ(across.parts[1].source.h, 1100 - kStripRows);

  const struct {
    const char* name;
    Rect source;
    float scale;
    int most;
    SDL_Rect drawn;  ///< From its texture, whose sides it has: the strip's, or those of the picture's half.
    int sides;
  } kCases[] = {
      {"up to the line", {{0, 0}, {kWidth, kStripRows}}, 1, 4, {0, 0, kWidth, kStripRows}, kWidth * (kStripRows + 1)},
      {"from the line", {{0, kStripRows}, {kWidth, 449}}, 1, 4, {0, 1, kWidth, 449}, kWidth * (kHeight - 950)},
      {"across, in one region at most", kAcross, 1, 1, {50, 400, 200, 150}, 550 * 700},
      {"shrunken to its half", kAcross, 0.5f, 4, {50, 400, 200, 150}, 550 * 700},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.name);
    const PictureCache::Regions regions =
        pictures.region(*renderer, large, each.source, each.scale, UnreadyPictures::AreWaitedFor, each.most);
    ASSERT_EQ(regions.count, 1);
    EXPECT_TRUE(SDL_RectEquals(&regions.parts[0].source, &each.drawn));
    EXPECT_EQ(sidesOf(regions.parts[0].texture), each.sides);
  }
}

struct Drawing {
  const char* name;
  Scale scale;
  float degrees;
  int allowed;  ///< What a channel may differ by.
};

// A part drawn upright at its own size is the same to the pixel. Scaled, each strip's part fills whole pixels of its
// own, which may sample up to half a texel aside.
const Drawing kDrawings[] = {
    {"as it is", 1, 0, 0},
    {"shrunken", 0.8f, 0, 2},
    {"enlarged", 1.35f, 0, 2},
    {"flipped upside down", {1, -1}, 0, 0},
    {"flipped across and shrunken", {-0.7f, 0.7f}, 0, 2},
    {"turned", 0.9f, 17, 2},
    {"turned a half", 1, 180, 2},
};
// Enlarged by whole times, the line between the strips falls between whole pixels, and every pixel samples where it
// would in one texture: those beside the line mix the rows on either side of it.
const Drawing kWholeTimes[] = {
    {"twice as large", 2, 0, 1},
    {"three times as large, flipped", {3, -3}, 0, 1},
};

/// Each drawing of a part across the strips, against the same drawing of a file that holds only that part and the
/// texels around it that filtering reaches.
void compareWithOneTexture(SDL_Renderer& renderer, const std::function<std::vector<Uint32>()>& read, int width,
                           Colours colours, std::span<const Drawing> drawings) {
  ScratchFolder folder;
  const std::string path = savePart(folder, "large.png", colours, {}, kWidth, kHeight);
  const SDL_Point corner{static_cast<int>(kAcross.origin.x) - 1, static_cast<int>(kAcross.origin.y) - 1};
  const std::string partPath = savePart(folder, "part.png", colours, corner, static_cast<int>(kAcross.size.width) + 2,
                                        static_cast<int>(kAcross.size.height) + 2);
  SdlGraphics graphics(renderer);
  const Texture large = graphics.loadTexture(path).value();
  const Texture part = graphics.loadTexture(partPath).value();
  for (const Drawing& drawing : drawings) {
    SCOPED_TRACE(drawing.name);
    const auto scene = [&](const Texture& picture, const Rect& source) {
      return [&](Canvas& canvas) {
        canvas.fill({}, kWindow, kWhite);
        const Affine place = Affine::translation({320, 568}) * Affine::scaleAndTurn(drawing.scale, drawing.degrees) *
                             Affine::translation(-source.size.center());
        canvas.drawTexture(place, picture, source, kWhite, Blend::Normal);
      };
    };
    graphics.drawFrame(scene(part, {{1, 1}, kAcross.size}));
    const std::vector<Uint32> expected = read();
    graphics.drawFrame(scene(large, kAcross));
    EXPECT_EQ(difference(read(), expected, width, drawing.allowed), "");
  }
}

TEST(LargePicture, APartAcrossItsStripsLooksAsIfDrawnFromOneTextureInSoftware) {
  const OwnedSurface window = makeSurface(640, 1136);
  const OwnedRenderer renderer{SDL_CreateSoftwareRenderer(window.get())};
  // SDL's software renderer samples a part within its own rows alone, whatever its texture holds beyond them: a part
  // from each strip looks as one where the picture has no edge at the line.
  compareWithOneTexture(
      *renderer, [&] { return pixelsOf(*window); }, 640, slopes, kDrawings);
}

TEST_F(OpenGlFrame, APartOfALargePictureAcrossItsStripsLooksAsIfDrawnFromOneTexture) {
  const OpenGlWindow window(640, 1136);
  ASSERT_TRUE(window.drawsWithOpenGl());
  const auto read = [&] { return pixelsOf(*window.read()); };
  {
    SCOPED_TRACE("slopes");
    compareWithOneTexture(*window.renderer, read, 640, slopes, kDrawings);
  }
  SCOPED_TRACE("two colours that meet at the line");
  compareWithOneTexture(*window.renderer, read, 640, meetingAtTheLine, kWholeTimes);
}

}  // namespace
}  // namespace tessaly

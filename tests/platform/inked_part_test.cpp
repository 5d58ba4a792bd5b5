#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/scratch_folder.h"
#include "platform/open_gl_window.h"
#include "platform/pixel_difference.h"
#include "platform/sdl/sdl_graphics.h"
#include "platform/sdl_handles.h"

namespace tessaly {
namespace {

// The part drawn of each picture: 160 × 160 texels from the 21st column of a file 200 wide.
constexpr Rect kPart{{20, 0}, {160, 160}};
constexpr int kFileWidth = 200;

Uint32& pixel(SDL_Surface& surface, int x, int y) { return static_cast<Uint32*>(surface.pixels)[y * surface.w + x]; }

/// Hard-edged opaque shapes well inside a clear margin of the part: a bar, a disc, a line a texel thin and a slope.
/// With `inkBeside`, the file has an opaque texel beyond the part at its top left and bottom right, which makes the
/// inked box of the part all of it: that one is drawn whole.
void savePicture(const std::filesystem::path& path, bool inkBeside) {
  const OwnedSurface picture = makeSurface(kFileWidth, 160);
  for (int y = 0; y < 160; ++y) {
    for (int x = 0; x < kFileWidth; ++x) {
      const int dx = x - 110;
      const int dy = y - 105;
      Uint32 color = 0;
      if (x >= 70 && x < 150 && y >= 40 && y < 68) color = 0xFFE02010;
      if (dx * dx + dy * dy < 26 * 26) color = 0xFF10C040;
      if (x == 78 && y >= 75 && y < 135) color = 0xFF2040F0;
      if (x >= 120 && x < 152 && y >= 120 && y < 138 && x - 120 > (y - 120) * 2) color = 0xFFF0F0F0;
      if (inkBeside && ((x == 2 && y == 0) || (x == kFileWidth - 3 && y == 159))) color = 0xFF808080;
      pixel(*picture, x, y) = color;
    }
  }
  IMG_SavePNG(picture.get(), path.c_str());
}

struct Drawing {
  const char* name;
  Vec2 center;  ///< Between pixels.
  Scale scale;
  float degrees;
  Rgba tint;
  Blend blend;
};

const Drawing kDrawings[] = {
    {"as it is", {201.3f, 507.6f}, 1, 0, kWhite, Blend::Normal},
    {"enlarged", {330.45f, 610.2f}, 1.3f, 0, kWhite, Blend::Normal},
    {"doubled", {317.7f, 560.35f}, 2, 0, kWhite, Blend::Normal},
    {"shrunken a little", {150.15f, 300.8f}, 0.55f, 0, kWhite, Blend::Normal},
    {"shrunken to less than half", {420.6f, 250.3f}, 0.45f, 0, kWhite, Blend::Normal},
    {"turned a quarter", {300.35f, 700.7f}, 1.3f, 90, kWhite, Blend::Normal},
    {"upside down", {280.5f, 400.25f}, 1, 180, kWhite, Blend::Normal},
    {"turned a little", {322.2f, 580.9f}, 1.3f, 17, kWhite, Blend::Normal},
    {"flipped across", {260.4f, 620.6f}, {-1.3f, 1.3f}, 0, kWhite, Blend::Normal},
    {"flipped upside down", {350.75f, 480.15f}, {2, -2}, 0, kWhite, Blend::Normal},
    {"flipped and turned", {210.3f, 330.6f}, {-0.45f, 0.45f}, 17, kWhite, Blend::Normal},
    {"faded and tinted", {333.3f, 666.6f}, 2, 0, {Rgb{255, 180, 90}, 140}, Blend::Normal},
    {"as a particle", {120.6f, 880.3f}, 0.3f, 40, {Rgb{255, 200, 100}, 150}, Blend::Additive},
    {"as a large glowing particle", {400.2f, 800.7f}, 1.7f, 223, {Rgb{90, 160, 255}, 200}, Blend::Additive},
};

void backdrop(Canvas& canvas) {
  canvas.fill({}, kWindow, {Rgb{40, 60, 90}, 255});
  canvas.fill(Affine::translation({0, 500}), {640, 300}, {kRed, 90});
}

/// Draws each drawing through `renderer`, whose pixels `read` gives, of the picture with a clear margin and of the one
/// drawn whole. The first, drawn anew or only where it changed, leaves the pixels of the second, to the level. Gives,
/// for each drawing, the pixels that the renderer went over for the first, and for the second.
std::vector<std::pair<long, long>> compareWithWhole(SDL_Renderer& renderer,
                                                    const std::function<std::vector<Uint32>()>& read, int width) {
  ScratchFolder folder;
  savePicture(folder.path() / "inked.png", false);
  savePicture(folder.path() / "whole.png", true);
  SdlGraphics graphics(renderer);
  const Texture inked = graphics.loadTexture(folder.path() / "inked.png").value();
  const Texture whole = graphics.loadTexture(folder.path() / "whole.png").value();
  std::vector<std::pair<long, long>> pixels;
  for (const Drawing& drawing : kDrawings) {
    SCOPED_TRACE(drawing.name);
    const auto scene = [&](const Texture& picture) {
      return [&](Canvas& canvas) {
        backdrop(canvas);
        const Affine place = Affine::translation(drawing.center) *
                             Affine::scaleAndTurn(drawing.scale, drawing.degrees) *
                             Affine::translation(-kPart.size.center());
        canvas.drawTexture(place, picture, kPart, drawing.tint, drawing.blend);
      };
    };
    graphics.drawFrame(backdrop);
    const long backdropCost = graphics.lastCost().pixels;
    graphics.drawFrame(scene(whole));
    const std::vector<Uint32> wholePixels = read();
    const long wholeCost = graphics.lastCost().pixels - backdropCost;
    graphics.drawFrame(scene(inked));
    EXPECT_EQ(difference(read(), wholePixels, width), "") << "drawn anew";
    pixels.emplace_back(graphics.lastCost().pixels - backdropCost, wholeCost);
    graphics.drawFrame(backdrop);
    graphics.drawFrame(scene(inked), false);
    EXPECT_EQ(difference(read(), wholePixels, width), "") << "drawn where it changed";
  }
  return pixels;
}

// At the design size, and at the window that a display of 1080 lines gets, which puts edges between pixels.
constexpr std::pair<int, int> kSizes[] = {{640, 1136}, {548, 972}};

TEST(InkedPart, APictureWithAClearMarginLooksAsIfDrawnWholeInSoftware) {
  for (const auto& [width, height] : kSizes) {
    SCOPED_TRACE(std::to_string(width) + " × " + std::to_string(height));
    const OwnedSurface window = makeSurface(width, height);
    const OwnedRenderer renderer{SDL_CreateSoftwareRenderer(window.get())};
    compareWithWhole(
        *renderer, [&] { return pixelsOf(*window); }, width);
  }
}

TEST_F(OpenGlFrame, APictureWithAClearMarginLooksAsIfDrawnWholeAndCostsLess) {
  for (const auto& [width, height] : kSizes) {
    SCOPED_TRACE(std::to_string(width) + " × " + std::to_string(height));
    const OpenGlWindow window(width, height);
    ASSERT_TRUE(window.drawsWithOpenGl());
    const auto pixels = compareWithWhole(
        *window.renderer, [&] { return pixelsOf(*window.read()); }, width);
    // The shapes and a clear texel around them are 84 × 100 of the part's 160 × 160 texels, a third; the box of a
    // turned one, and a pixel that filtering may reach, take more. A small one is drawn whole.
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      const auto [inked, whole] = pixels[i];
      if (whole > 20'000) {
        EXPECT_LT(static_cast<double>(inked) / static_cast<double>(whole), 0.7) << kDrawings[i].name;
      }
    }
  }
}

}  // namespace
}  // namespace tessaly

/*
 * Draws through SdlGraphics with SDL's software renderer into a surface in memory, and reads the
 * pixels back from that surface. The fixture's helpers write a picture to a scratch folder, load
 * it, draw a frame over white and look up pixels by design position. Some tests make further
 * SdlGraphics on the same renderer, to step the reading of pictures by hand, or without any
 * renderer, where drawing happens only on saving a picture. Others go through Assets with a mocked
 * log, and check which warnings come out and how often.
 */
#include "platform/sdl/sdl_graphics.h"

#include <SDL_image.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "engine/content/assets.h"
#include "platform/headless/headless.h"
#include "platform/headless/scratch_folder.h"
#include "platform/mock_log.h"
#include "platform/pictures/baked_file.h"
#include "platform/pictures/picture_file.h"
#include "platform/pictures/strips.h"
#include "platform/sdl_handles.h"

namespace tessaly {
namespace {

constexpr Uint32 kBar = 0xFF000000, kOpaqueWhite = 0xFFFFFFFF, kOpaqueRed = 0xFFFF0000;
constexpr Font kFont{"arial", 40};

// Counts a row as exactly w pixels, so it holds for 32-bit surfaces without padding between rows.
// Row 0 is the top, unlike the design coordinates of the canvas, where y grows upwards.
Uint32& pixel(SDL_Surface& surface, int x, int y) { return static_cast<Uint32*>(surface.pixels)[y * surface.w + x]; }

/// A window that shows the game at half size, between bars of 40.
struct SdlGraphicsTest : testing::Test {
  // Calls color with the picture's own coordinates, y from the top. A second call with the same
  // name overwrites the first file, which some tests use to swap a picture that was already read.
  std::string writePicture(int side, const std::function<Uint32(int x, int y)>& color,
                           const char* name = "picture.png") {
    const OwnedSurface picture = makeSurface(side, side);
    for (int i = 0; i < side * side; ++i) pixel(*picture, i % side, i / side) = color(i % side, i / side);
    const std::string path = folder.path() / name;
    IMG_SavePNG(picture.get(), path.c_str());
    return path;
  }
  Texture makePicture(int side, const std::function<Uint32(int x, int y)>& color, const char* name = "picture.png") {
    return graphics.loadTexture(writePicture(side, color, name)).value();
  }
  void drawOverWhite(const std::function<void(Canvas&)>& draw) {
    graphics.drawFrame([&](Canvas& canvas) {
      // Reaches 500 units beyond the lower left corner and past the upper right one, so that
      // anything let through outside the game would show in the bars.
      canvas.fill(Affine::translation({-500, -500}), {2000, 2000}, kWhite);
      draw(canvas);
    });
  }
  // One pixel covers two design units, the bar on the left takes 40 columns, and the rows run the
  // other way: at(0, 0) is column 40 of row 567, and at(638, 1134) is column 359 of row 0.
  Uint32 at(int x, int y) { return pixel(*window, 40 + x / 2, 567 - y / 2); }
  /// The box, in design units, around all that is not white.
  Rect ink() {
    std::vector<SDL_Point> points;
    for (int y = 0; y < 1136; y += 2) {
      for (int x = 0; x < 640; x += 2) {
        if (at(x, y) != kOpaqueWhite) points.push_back({x, y});
      }
    }
    SDL_Rect box{};
    SDL_EnclosePoints(points.data(), static_cast<int>(points.size()), nullptr, &box);
    // SDL counts the box from first to last point inclusive: points from 0 to 198 in steps of 2
    // give 199, and the 1 added makes that the 200 units their pixels cover. With nothing but
    // white the box is one unit square at the origin, not empty.
    return {{1.f * box.x, 1.f * box.y}, {box.w + 1.f, box.h + 1.f}};
  }

  ScratchFolder folder;
  // The renderer draws into this surface and the graphics into the renderer, so the three must be
  // declared in this order: members are made from the top and destroyed from the bottom. The width
  // is the game's 320 at half size plus two bars.
  OwnedSurface window = makeSurface(400, 568);
  OwnedRenderer renderer{SDL_CreateSoftwareRenderer(window.get())};
  SdlGraphics graphics{*renderer};
};

TEST_F(SdlGraphicsTest, NothingIsDrawnIntoTheBarsOrOutsideTheClip) {
  drawOverWhite([](Canvas& canvas) {
    canvas.setClip({{-100, 100}, {300, 50}});
    canvas.fill(Affine::translation({-500, -500}), {2000, 2000}, kRed);
  });
  // The clip runs from -100 to 200 across, and its part left of 0 is cut away by the window.
  EXPECT_EQ(ink(), (Rect{{0, 100}, {200, 50}}));
  // Columns 39 and 360 are the bar pixels next to the game. Row 505 stands for height 124, within
  // the clip, so a fill that strayed sideways would be seen here.
  EXPECT_EQ(pixel(*window, 39, 505), kBar);
  EXPECT_EQ(pixel(*window, 360, 505), kBar);
}

TEST(SdlGraphics, TheGameCoversEveryPixelOfAWindowOfItsShapeAndLeavesRealBarsBlack) {
  struct Case {
    int width, height;
    int barLeft, barBottom;  ///< Pixels of black at the left and at the bottom.
  };
  // 519 × 922 is the window that a 1280 × 1024 display gets; 700 and 1200 leave bars of 30 and 32.
  for (const Case& shape : std::initializer_list<Case>{{519, 922, 0, 0},
                                                       {641, 1136, 0, 0},
                                                       {640, 1137, 0, 0},
                                                       {320, 569, 0, 0},
                                                       {700, 1136, 30, 0},
                                                       {640, 1200, 0, 32}}) {
    // At the game's shape, 519 columns need 519 × 1136 / 640 = 921.2 rows, so a window of 922 is
    // off by less than a pixel; the next three are off by one. No black line may remain from that.
    const OwnedSurface window = makeSurface(shape.width, shape.height);
    const OwnedRenderer renderer{SDL_CreateSoftwareRenderer(window.get())};
    SdlGraphics graphics{*renderer};
    graphics.drawFrame([](Canvas& canvas) { canvas.fill({}, kWindow, kWhite); });
    const auto white = [&](int x, int y) { return pixel(*window, x, y) == kOpaqueWhite; };
    // The bars are equal on both sides, so the far edges mirror the near ones: for 700 × 1136 the
    // game lies in columns 30 to 669.
    const int right = shape.width - 1 - shape.barLeft;
    const int bottom = shape.height - 1 - shape.barBottom;
    const int top = shape.barBottom;  // The picture lies in the middle.
    for (int x = shape.barLeft; x <= right; ++x) {
      ASSERT_TRUE(white(x, top) && white(x, bottom)) << shape.width << " x " << shape.height << " at column " << x;
    }
    for (int y = top; y <= bottom; ++y) {
      ASSERT_TRUE(white(shape.barLeft, y) && white(right, y))
          << shape.width << " x " << shape.height << " at row " << y;
    }
    if (shape.barLeft > 0) {
      EXPECT_EQ(pixel(*window, shape.barLeft - 1, 0), kBar);
    }
    if (shape.barBottom > 0) {
      EXPECT_EQ(pixel(*window, 0, shape.height - shape.barBottom), kBar);
    }
  }
}

TEST_F(SdlGraphicsTest, AHairlineIsOnePixelWhereverItFalls) {
  // A unit is half a pixel here, so a line one unit thick could round to no row or spread over
  // two. The four heights cover both halves of a pixel, and ink() gives 2 units for a single row.
  for (const float y : {100.f, 100.5f, 101.f, 101.5f}) {
    drawOverWhite([y](Canvas& canvas) { canvas.fill(Affine::translation({0, y}), {640, 1}, kBlack); });
    EXPECT_EQ(ink().size, (Size{640, 2})) << y;
  }
}

TEST_F(SdlGraphicsTest, APictureTurnsClockwiseAndFlips) {
  const Texture marked = makePicture(200, [](int x, int y) { return x < 100 && y < 100 ? kOpaqueRed : kBar; });
  // Each row has a scale, a turn and where the middle of the red quarter then lies from the
  // centre, y upwards. It starts at (-50, 50); a quarter turn clockwise makes (x, y) into (y, -x).
  // The last row, mirrored to (50, 50) and then turned to (50, -50), fixes that the scale comes
  // before the turn.
  const std::tuple<Scale, float, Vec2> cases[] = {
      {1, 0, {-50, 50}},      {1, 90, {50, 50}},        {1, 45, {0, 70}},        {1, 180, {50, -50}},
      {{-1, 1}, 0, {50, 50}}, {{1, -1}, 0, {-50, -50}}, {{-1, 1}, 90, {50, -50}}};
  for (const auto& [scale, degrees, mark] : cases) {
    // Read from the right: the picture's middle goes to the origin, is scaled and turned there,
    // and moves to the middle of the window.
    const Affine place =
        Affine::translation(kCenter) * Affine::scaleAndTurn(scale, degrees) * Affine::translation({-100, -100});
    drawOverWhite([&](Canvas& canvas) { canvas.drawTexture(place, marked, {{}, marked.size}, kWhite, Blend::Normal); });
    EXPECT_EQ(at(320 + static_cast<int>(mark.x), 568 + static_cast<int>(mark.y)), kOpaqueRed) << degrees;
  }
}

TEST_F(SdlGraphicsTest, TrianglesAreFilledOrTexturedWithinTheClip) {
  const std::array<Vertex, 3> triangle{{{{100, 100}, kRed}, {{300, 100}, kRed}, {{100, 900}, kRed}}};
  drawOverWhite([&](Canvas& canvas) {
    canvas.setClip({{0, 0}, {640, 600}});
    canvas.drawTriangles({}, triangle, std::array{0, 1, 2}, nullptr, Blend::Normal);
  });
  // The slanted side runs from (300, 100) to (100, 900), so at height 400 the triangle ends at 225
  // and 250 is outside. (110, 650) is inside the triangle but above the clip, which ends at 600.
  EXPECT_EQ(at(120, 120), kOpaqueRed);
  EXPECT_EQ(at(180, 500), kOpaqueRed);
  EXPECT_EQ(at(250, 400), kOpaqueWhite);
  EXPECT_EQ(at(110, 650), kOpaqueWhite);

  // The texture's top left quarter is red; the square shows it at its own top left, moved by the transform.
  const Texture marked = makePicture(200, [](int x, int y) { return x < 100 && y < 100 ? kOpaqueRed : kBar; });
  // Texture positions count from the top of the picture and vertices from the bottom of the
  // canvas, so the lower corners take 200 and the upper ones 0.
  const std::array<Vertex, 4> square{{{{0, 0}, kWhite, {0, 200}},
                                      {{200, 0}, kWhite, {200, 200}},
                                      {{200, 200}, kWhite, {200, 0}},
                                      {{0, 200}, kWhite, {0, 0}}}};
  drawOverWhite([&](Canvas& canvas) {
    canvas.drawTriangles(Affine::translation({300, 300}), square, std::array{0, 1, 2, 0, 2, 3}, &marked, Blend::Normal);
  });
  EXPECT_EQ(at(320, 480), kOpaqueRed);
  EXPECT_EQ(at(480, 480), kBar);
  EXPECT_EQ(at(320, 320), kBar);
  EXPECT_EQ(ink(), (Rect{{300, 300}, {200, 200}}));
}

TEST_F(SdlGraphicsTest, AShrunkenPictureIsSmoothAndHasNoDarkFringe) {
  const auto drawShrunken = [this](const Texture& texture, float scale) {
    drawOverWhite([&](Canvas& canvas) {
      canvas.drawTexture(Affine::scaleAndTurn(scale, 0), texture, {{}, texture.size}, kWhite, Blend::Normal);
    });
  };
  drawShrunken(makePicture(256, [](int x, int) { return x % 2 ? kOpaqueWhite : kBar; }), 0.3f);
  // Black and white columns in equal number average to about 128, where picking single columns
  // would give values near 0 or 255. The picture is 256 × 0.3 = 76.8 units wide, so 70 stays
  // within it.
  for (int x = 0; x < 70; x += 2) EXPECT_NEAR(at(x, 20) & 0xFF, 128, 4);

  // The clear pixels are stored as black with no opacity. A mix that counted their colour would
  // turn the edges of the white stripes grey, which would show on the white ground.
  const Texture whiteOnClear = makePicture(
      256, [](int x, int) { return x % 50 < 25 ? kOpaqueWhite : 0; }, "white.png");
  for (const float scale : {0.3f, 1.7f}) {
    drawShrunken(whiteOnClear, scale);
    for (int x = 0; x < 640; x += 2) ASSERT_GT(at(x, 20) & 0xFF, 250) << scale;
  }
}

TEST_F(SdlGraphicsTest, ALargePictureShrunkenAfterItWasDrawnWholeLooksAsIfShrunkenFirst) {
  // Large enough to make its smaller sizes only when drawn at them; soft stripes on clear, which those sizes mix.
  const auto stripes = [](int x, int y) -> Uint32 {
    // The opacity runs from 40 to 239 down the picture and the red changes from column to column,
    // so an error in mixing colour or opacity shows in the pixels.
    return x % 6 < 3 ? static_cast<Uint32>(40 + y % 200) << 24 | (x * 5 % 256) << 16 | 0x80FF : 0;
  };
  const Texture drawnWhole = makePicture(520, stripes, "whole.png");
  const Texture neverWhole = makePicture(520, stripes, "shrunken.png");
  const auto drawAt = [this](const Texture& texture, float scale) {
    drawOverWhite([&](Canvas& canvas) {
      canvas.drawTexture(Affine::translation({40, 60}) * Affine::scaleAndTurn(scale, 0), texture, {{}, texture.size},
                         kWhite, Blend::Normal);
    });
    const auto* drawn = static_cast<const Uint32*>(window->pixels);
    return std::vector<Uint32>(drawn, drawn + window->w * window->h);
  };
  drawAt(drawnWhole, 1);
  for (const float scale : {0.2f, 0.45f, 0.1f}) {
    EXPECT_EQ(drawAt(drawnWhole, scale), drawAt(neverWhole, scale)) << scale;
  }
}

TEST_F(SdlGraphicsTest, APictureWithAClearPartLooksTheSameAsOneWithout) {
  // A soft spot in a clear square, and the same where one corner is all but clear, which tells how the first looks
  // drawn whole: but for two levels at that corner.
  const auto spot = [](Uint32 corner) {
    return [corner](int x, int y) -> Uint32 {
      if (x < 16 && y < 16) return corner;
      // The larger of the two distances makes the spot square. Opacity falls from 180 at (96, 70)
      // to 3 at 59 pixels away and to nothing at 60, so a margin all around is wholly clear.
      const int away = std::max(std::abs(x - 96), std::abs(y - 70));
      return away < 60 ? static_cast<Uint32>(60 - away) * 3 << 24 | x << 16 | y << 8 | 200 : 0;
    };
  };
  const Texture clearAround = makePicture(160, spot(0), "clear.png");
  // An opacity of 1 in the corner means that the picture is not clear there, so its drawn part
  // cannot be cut down to the spot alone.
  const Texture markedCorner = makePicture(160, spot(0x01000000), "marked.png");
  const Texture allClear = makePicture(
      64, [](int, int) { return 0x00FF0000; }, "empty.png");

  // The software renderer puts a picture at whole pixels: here each texel is a pixel or two, or the picture is turned.
  const std::tuple<const char*, Scale, float, Blend> cases[] = {
      {"as it is", 2, 0, Blend::Normal},       {"enlarged", 4, 0, Blend::Normal},
      {"mirrored", {-2, 4}, 0, Blend::Normal}, {"upside down", {2, -2}, 0, Blend::Additive},
      {"turned", 1.6f, 33, Blend::Normal},     {"turned and mirrored", {-1.6f, 1.9f}, 125, Blend::Additive}};
  for (const auto& [name, scale, degrees, blend] : cases) {
    const Affine place =
        Affine::translation({302, 508}) * Affine::scaleAndTurn(scale, degrees) * Affine::translation({-80, -80});
    std::array<std::vector<Uint32>, 2> pictures;
    for (const std::size_t i : {0, 1}) {
      drawOverWhite([&, blend = blend](Canvas& canvas) {
        // Red at 120 of 255 over the white, so that neither blend draws onto plain white, where
        // adding would change nothing.
        canvas.fill({}, kWindow, {kRed, 120});
        canvas.drawTexture(place, i == 0 ? markedCorner : clearAround, {{}, {160, 160}}, kWhite, blend);
      });
      const auto* drawn = static_cast<const Uint32*>(window->pixels);
      pictures[i].assign(drawn, drawn + window->w * window->h);
    }
    for (std::size_t i = 0; i < pictures[0].size(); ++i) {
      for (int shift = 0; shift < 32; shift += 8) {
        ASSERT_NEAR(pictures[0][i] >> shift & 0xFF, pictures[1][i] >> shift & 0xFF, 2)
            << name << " at " << i % window->w << ", " << i / window->w;
      }
    }
  }

  // A frame of the white alone gives the count to compare with, so the test does not depend on how
  // many draws the bars and the white take.
  drawOverWhite([&](Canvas&) {});
  const long draws = graphics.lastCost().draws;
  drawOverWhite([&](Canvas& canvas) {
    canvas.drawTexture(Affine::scaleAndTurn(5, 10), allClear, {{}, {64, 64}}, kWhite, Blend::Additive);
  });
  EXPECT_EQ(graphics.lastCost().draws, draws) << "a clear picture is not drawn at all";
}

TEST_F(SdlGraphicsTest, ALargeTurnedOrMirroredPictureUnderABandIsDrawnOnceAndLooksAsIfDrawnWholeFirst) {
  // The software renderer turns or mirrors such a picture whole before it clips it, however little of it shows.
  const Texture picture = makePicture(
      128, [](int x, int y) { return static_cast<Uint32>(120 + x + y / 2) << 24 | x * 2 << 16 | y * 2 << 8 | 90; });
  // It hides more than a quarter of the picture, which is then drawn in two parts where it goes unturned.
  const Rect band{{0, 450}, {640, 240}};
  // The band in window pixels: its top, at 450 + 240 = 690 units, is row 568 - 690 / 2 = 223, and
  // it is 120 rows high.
  const SDL_Rect bandPixels{40, 223, 320, 120};
  const std::tuple<const char*, Scale, float> cases[] = {
      {"turned", 5, 17}, {"mirrored", {-5, 5}, 0}, {"upside down", {5, -5}, 0}, {"turned and mirrored", {-5, 5}, 200}};
  for (const auto& [name, scale, degrees] : cases) {
    SCOPED_TRACE(name);
    const Affine place =
        Affine::translation({320, 550}) * Affine::scaleAndTurn(scale, degrees) * Affine::translation({-64, -64});
    const auto drawPicture = [&](Canvas& canvas) {
      canvas.drawTexture(place, picture, {{}, picture.size}, kWhite, Blend::Normal);
    };
    drawOverWhite(drawPicture);
    const long draws = graphics.lastCost().draws;
    // The reference: the picture drawn whole, then the band painted over it through SDL itself, so
    // that the graphics cannot know that a part is hidden.
    SDL_SetRenderDrawColor(renderer.get(), 255, 0, 0, 255);
    SDL_RenderFillRect(renderer.get(), &bandPixels);
    const auto* pixels = static_cast<const Uint32*>(window->pixels);
    // Copied, because the next frame reuses the surface; pixels itself then points to the new
    // frame, which the last line of the loop compares with this copy.
    const std::vector<Uint32> bandedAfter(pixels, pixels + window->w * window->h);

    drawOverWhite([&](Canvas& canvas) {
      drawPicture(canvas);
      canvas.fill(Affine::translation(band.origin), band.size, kRed);
    });
    // One more than the frame without a band. A picture drawn in one part above the band and one
    // below would add another.
    EXPECT_EQ(graphics.lastCost().draws, draws + 1) << "the band, and the picture once";
    EXPECT_TRUE(std::equal(bandedAfter.begin(), bandedAfter.end(), pixels));
  }
}

TEST_F(SdlGraphicsTest, ASmallPictureAtManySizesIsOneRunOfDrawsAndShowsNothingOfItsOtherSizes) {
  constexpr Uint32 kOpaqueGreen = 0xFF00FF00;
  // Not quite opaque, so that the white under it is drawn whole.
  const Texture halves = makePicture(64, [](int x, int y) {
    return x + y == 0 ? 0xFE00FF00 : x < 32 ? kOpaqueGreen : kOpaqueRed;
  });
  // 1.6 comes twice with smaller sizes between, so the run must also hold when a size returns.
  const std::array scales{1.6f, 0.5f, 0.2f, 1.6f, 0.3f};
  drawOverWhite([&](Canvas& canvas) {
    for (std::size_t i = 0; i < scales.size(); ++i) {
      const Affine place =
          Affine::translation({100, 100 + 200.f * static_cast<float>(i)}) * Affine::scaleAndTurn(scales[i], 0);
      canvas.drawTexture(place, halves, {{}, halves.size}, kWhite, Blend::Normal);
    }
  });
  EXPECT_EQ(graphics.lastCost().batches, 3) << "the bars, the white, then the pictures";

  // Each size lies beside another in its texture; its edges show its own colour alone.
  for (std::size_t i = 0; i < scales.size(); ++i) {
    // A quarter of the way up each picture: 16 of its 64 rows, times the scale.
    const int y = 100 + 200 * static_cast<int>(i) + static_cast<int>(16 * scales[i]);
    std::vector<Uint32> row;
    for (int x = 0; x < 640; x += 2) {
      if (at(x, y) != kOpaqueWhite) row.push_back(at(x, y));
    }
    ASSERT_FALSE(row.empty()) << scales[i];
    EXPECT_EQ(row.front(), kOpaqueGreen) << scales[i];
    EXPECT_EQ(row.back(), kOpaqueRed) << scales[i];
  }
}

TEST_F(SdlGraphicsTest, TextFillsTheBoxThatWasMeasured) {
  for (const char* text : {"Helping", "多彩模式", "short\nand a longer line"}) {
    for (const float scale : {1.f, 1.5f}) {
      const Affine place = Affine::translation({100, 300}) * Affine::scaleAndTurn(scale, 0);
      // Measured by graphics without a renderer, so the box must not depend on a window. It comes
      // in the text's own coordinates, and place brings it to the canvas.
      const Rect box = place.bounds(SdlGraphics().measure(text, kFont));
      drawOverWhite([&](Canvas& canvas) { canvas.drawText(place, text, kFont, kBlack); });
      const Rect drawn = ink();
      EXPECT_NEAR(drawn.left(), box.left(), 7) << text;
      EXPECT_NEAR(drawn.right(), box.right(), 7) << text;
      EXPECT_NEAR(drawn.top(), box.top() - 8, 8) << text;
      EXPECT_NEAR(drawn.bottom(), box.bottom() + 4, 7) << text;
    }
  }
}

TEST_F(SdlGraphicsTest, TextHasTheWidthsThatLayoutsCountOn) {
  const auto width = [this](std::string_view text, Font font = kFont) { return graphics.measure(text, font).width; };
  // Each of the four characters, Chinese or Japanese, takes the full font size in width: 4 × 40 =
  // 160.
  EXPECT_EQ(width("多彩あり"), 4 * kFont.size);
  EXPECT_EQ(width("1111"), width("8888"));
  EXPECT_EQ(width("Start", {"no such font", 40}), width("Start"));
  EXPECT_GT(width("Start", {"Arial-BoldMT", 40}), width("Start"));
  // 0xE5 begins a UTF-8 character of three bytes, and only two are there. The torn character must
  // count as one question mark, not as two.
  EXPECT_EQ(width("a\xE5\xA4"), width("a?"));
}

TEST_F(SdlGraphicsTest, APictureThatWasDroppedForRoomComesBack) {
  const Texture red = makePicture(2000, [](int, int) { return kOpaqueRed; });
  std::filesystem::copy(folder.path() / "picture.png", folder.path() / "copy.png");
  graphics.loadTexture(folder.path() / "copy.png");
  // Neither picture is drawn in these 200 frames. Whatever the graphics let go of meanwhile, red
  // must show in the first frame that uses it again, without a second load.
  for (int frame = 0; frame < 200; ++frame) graphics.drawFrame([](Canvas&) {});
  drawOverWhite([&](Canvas& canvas) { canvas.drawTexture({}, red, {{}, red.size}, kWhite, Blend::Normal); });
  EXPECT_EQ(at(320, 568), kOpaqueRed);
}

TEST_F(SdlGraphicsTest, AVeryLargePictureShowsOnceDecodedWithoutHoldingUpTheFrames) {
  // Too large to be waited for; its decoding, which takes far longer than a frame, runs from the load on.
  const Texture large = makePicture(2100, [](int x, int y) { return (x * 7 + y * 13) % 5 == 0 ? kOpaqueRed : kBar; });
  const auto draw = [&] {
    drawOverWhite([&](Canvas& canvas) { canvas.drawTexture({}, large, {{}, large.size}, kWhite, Blend::Normal); });
  };
  draw();
  EXPECT_EQ(at(320, 568), kOpaqueWhite) << "the first frame does not wait";
  // A deadline, so that a picture that never arrives fails the test and does not hang it.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (at(320, 568) == kOpaqueWhite && std::chrono::steady_clock::now() < until) draw();
  EXPECT_NE(at(320, 568), kOpaqueWhite);
}

TEST_F(SdlGraphicsTest, AFrameThatDoesNotWaitLeavesOutAPictureUntilStepsHaveTakenItToTheRenderer) {
  makePicture(1500, [](int, int) { return kOpaqueRed; });
  SdlGraphics ahead(*renderer, UnreadyPictures::AreLeftOut);
  const Texture red = ahead.loadTexture(folder.path() / "picture.png").value();
  const auto draw = [&] {
    ahead.drawFrame([&](Canvas& canvas) {
      canvas.fill(Affine::translation({-500, -500}), {2000, 2000}, kWhite);
      canvas.drawTexture({}, red, {{}, red.size}, kWhite, Blend::Normal);
    });
  };
  // Frames alone, however many, never spend their time on it: it would hold them up.
  const auto framesAlone = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  while (std::chrono::steady_clock::now() < framesAlone) draw();
  EXPECT_EQ(at(320, 568), kOpaqueWhite);
  // The count is of the last frame alone, not of all the frames drawn before it.
  EXPECT_EQ(ahead.lastCost().picturesLeftOut, 1);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (at(320, 568) == kOpaqueWhite && std::chrono::steady_clock::now() < until) {
    ahead.stepPictures();
    draw();
  }
  EXPECT_EQ(at(320, 568), kOpaqueRed);
  EXPECT_EQ(ahead.lastCost().picturesLeftOut, 0);
  EXPECT_EQ(ahead.lastCost().picturesWaitedFor, 0);
}

TEST_F(SdlGraphicsTest, APreparedPictureIsDrawnAtEverySizeWithoutAWaitAndAsIfWaitedFor) {
  // Large enough that its halves were once made only when a frame first needed them.
  const Texture waited = makePicture(600, [](int x, int y) { return (x / 3 + y / 5) % 2 ? kOpaqueRed : 0x80102030; });
  SdlGraphics ahead(*renderer, UnreadyPictures::AreLeftOut);
  const Texture prepared = ahead.loadTexture(folder.path() / "picture.png").value();
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Without a frame drawn, as on a screen that stands still.
  while (!ahead.prepare(prepared) && std::chrono::steady_clock::now() < until) ahead.stepPictures();
  // Tells a picture that is ready from a loop that ran into its deadline, and stops here in the
  // second case.
  ASSERT_TRUE(ahead.prepare(prepared));

  const auto drawAt = [this](SdlGraphics& drawing, const Texture& texture, float scale) {
    drawing.drawFrame([&](Canvas& canvas) {
      canvas.fill(Affine::translation({-500, -500}), {2000, 2000}, kWhite);
      canvas.drawTexture(Affine::translation({40, 60}) * Affine::scaleAndTurn(scale, 0), texture, {{}, texture.size},
                         kWhite, Blend::Normal);
    });
    const auto* drawn = static_cast<const Uint32*>(window->pixels);
    return std::vector<Uint32>(drawn, drawn + window->w * window->h);
  };
  // Its halves follow, a piece of work or more a step: four textures, and a band or two of rows each. Meanwhile it is
  // drawn from the level above.
  for (int step = 0; step < 50; ++step) ahead.stepPictures();
  for (const float scale : {1.0f, 0.45f, 0.2f}) {
    // Both draw into the same window, so drawAt returns a copy each time. The order in which the
    // two are drawn does not matter, nor to the count below, which belongs to ahead alone.
    EXPECT_EQ(drawAt(ahead, prepared, scale), drawAt(graphics, waited, scale)) << scale;
    EXPECT_EQ(ahead.lastCost().picturesWaitedFor, 0) << scale;
  }
}

TEST_F(SdlGraphicsTest, APictureHoldsThePixelsOfItsReadUntilTheyAreOnTheRendererThenItsTexturesAndNothingOnceLetGo) {
  // Large enough that reading it takes far longer than a step; a texture of its own for each level, 1500 to 94 pixels
  // square.
  makePicture(1500, [](int x, int y) { return (x * 7 + y * 13) % 5 == 0 ? kOpaqueRed : 0x80102030; });
  // Each level halves the last, rounded up (375 becomes 188), at 4 bytes a pixel: 2,997,305 pixels
  // or 11,989,220 bytes in all.
  constexpr std::int64_t kAll = std::int64_t{4} * (1500 * 1500 + 750 * 750 + 375 * 375 + 188 * 188 + 94 * 94);
  // Its first level goes to the renderer in three strips, of 698, 699 and 107 rows: each holds the row beyond its
  // ends that filtering reaches, 4 rows more in all.
  ASSERT_EQ(picture::stripsOf(1500, 1500).count, 3);
  constexpr std::int64_t kFirstStrip = std::int64_t{1500} * 698 * 4;
  // The strips have 698 + 699 + 107 = 1504 rows, 4 more than the picture, each of 1500 pixels of 4
  // bytes.
  constexpr std::int64_t kTextures = kAll + std::int64_t{1500} * 4 * 4;
  SdlGraphics ahead(*renderer, UnreadyPictures::AreLeftOut);
  const Texture large = ahead.loadTexture(folder.path() / "picture.png").value();
  EXPECT_EQ(ahead.bytesHeld(large), kAll) << "on its way from the file";

  // Wanted while it is read: the renderer makes room for it beside the pixels, a strip at least, as many as fit a step.
  ahead.prepare(large);
  ahead.stepPictures();
  // Only a range can be checked, since how many strips one step makes room for is not fixed; the
  // pixels of the read all still count.
  EXPECT_GE(ahead.bytesHeld(large), kFirstStrip + kAll);
  EXPECT_LE(ahead.bytesHeld(large), kTextures + kAll);

  // Each texture's pixels go once it has them all.
  std::int64_t least = kTextures + kAll;
  std::int64_t most = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Runs until a step finds nothing to do and the picture is ready. Both are needed: a step also
  // does nothing while the file is still being read, and a picture can be ready before its smaller
  // levels are on the renderer.
  for (bool worked = true; (worked || !ahead.prepare(large)) && std::chrono::steady_clock::now() < until;) {
    worked = ahead.stepPictures();
    if (!worked) std::this_thread::sleep_for(std::chrono::milliseconds(1));  // Still being read.
    least = std::min(least, ahead.bytesHeld(large));
    most = std::max(most, ahead.bytesHeld(large));
  }
  EXPECT_EQ(least, kTextures);
  EXPECT_GE(most, kFirstStrip + kAll);
  EXPECT_LE(most, kTextures + kAll) << "the textures and the pixels at most, once each";
  EXPECT_EQ(ahead.bytesHeld(large), kTextures);
  ahead.release(large);
  EXPECT_EQ(ahead.bytesHeld(large), 0);
}

TEST_F(SdlGraphicsTest, ASmallPictureHoldsTheOneTextureOfAllItsLevelsWithAWindowAndWithout) {
  // 100 pixels square: its halves lie in a column beside it, each with a pixel of its edges around it, in a texture of
  // 154 x 103, more than a third more than its own pixels.
  constexpr std::int64_t kShared = std::int64_t{154} * 103 * 4;
  const Texture small = makePicture(100, [](int x, int y) { return (x + y) % 3 ? kOpaqueRed : 0x80102030; });
  SdlGraphics windowless;
  const Texture alone = windowless.loadTexture(folder.path() / "picture.png").value();
  EXPECT_EQ(windowless.bytesHeld(alone), 0) << "without a window, nothing is read before a picture is saved";

  EXPECT_EQ(graphics.bytesHeld(small), kShared) << "its pixels on their way, laid out as they go to the renderer";
  drawOverWhite([&](Canvas& canvas) { canvas.drawTexture({}, small, {{}, small.size}, kWhite, Blend::Normal); });
  EXPECT_EQ(graphics.bytesHeld(small), kShared) << "on the renderer, its pixels let go of";
  // Saving gives graphics without a window a renderer, and with it the first need to read the
  // file.
  ASSERT_TRUE(windowless.savePicture(folder.path() / "saved.png", [&](Canvas& canvas) {
    canvas.drawTexture({}, alone, {{}, alone.size}, kWhite, Blend::Normal);
  }));
  EXPECT_EQ(windowless.bytesHeld(alone), kShared) << "on the renderer that draws the saved picture";

  graphics.release(small);
  windowless.release(alone);
  EXPECT_EQ(graphics.bytesHeld(small), 0);
  EXPECT_EQ(windowless.bytesHeld(alone), 0);
}

/// How long a picture of 4000 pixels square takes to read, large enough that it takes far longer than anything else.
struct PictureBeingRead {
  explicit PictureBeingRead(SdlGraphicsTest& test)
      : path(
            test.writePicture(4000, [](int x, int y) { return (x * 7 + y * 13) % 5 == 0 ? kOpaqueRed : 0x80102030; })) {
    // Timed on the machine at hand, so that the waits and limits of the tests below are shares of
    // a real read and grow or shrink with the machine's speed.
    const Clock::time_point start = Clock::now();
    // A read that failed would end early and make the time worthless.
    EXPECT_FALSE(readPicture(path).levels.levels.empty());
    reading = Clock::now() - start;
  }
  using Clock = std::chrono::steady_clock;
  std::string path;
  Clock::duration reading{};
};

TEST_F(SdlGraphicsTest, GraphicsThatEndStopThePicturesBeingRead) {
  const PictureBeingRead large(*this);
  auto ending = std::make_unique<SdlGraphics>(*renderer, UnreadyPictures::AreLeftOut);
  ending->loadTexture(large.path);  // Read from here on.
  // After a tenth of the time, the read should be well under way and far from done.
  std::this_thread::sleep_for(large.reading / 10);
  const auto endingStarts = PictureBeingRead::Clock::now();
  ending.reset();
  // About nine tenths of the read would be left, so ending within a quarter shows that the
  // destructor does not wait for the whole of it.
  EXPECT_LT(PictureBeingRead::Clock::now() - endingStarts, large.reading / 4);
}

TEST_F(SdlGraphicsTest, APictureLetGoOfWhileItIsReadStopsItsReadAndHoldsItsPixelsUntilThen) {
  const PictureBeingRead large(*this);
  SdlGraphics ahead(*renderer, UnreadyPictures::AreLeftOut);
  const Texture texture = ahead.loadTexture(large.path).value();  // Read from here on.
  // The bytes held before the release, which must stay the same right after it, while the read
  // goes on.
  const std::int64_t onItsWay = ahead.bytesHeld(texture);
  std::this_thread::sleep_for(large.reading / 10);
  ahead.release(texture);
  EXPECT_EQ(ahead.bytesHeld(texture), onItsWay) << "its read is under way";
  const auto letGo = PictureBeingRead::Clock::now();
  // Gives up after twice the reading time; the check below then fails instead of the loop running
  // on.
  while (ahead.bytesHeld(texture) > 0 && PictureBeingRead::Clock::now() - letGo < 2 * large.reading) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_LT(PictureBeingRead::Clock::now() - letGo, large.reading / 4);
  EXPECT_EQ(ahead.bytesHeld(texture), 0);
}

TEST_F(SdlGraphicsTest, APictureReadBeforeTheGraphicsIsDrawnFromThatReadUnlessItsFileHasSinceChangedItsSize) {
  constexpr Uint32 kOpaqueBlue = 0xFF0000FF;
  // The file is replaced, by a blue picture, once the early read has read the red one.
  const struct Case {
    // The side of the blue picture. At 16 the size still fits the early read, which is used and
    // shows red though the file is blue by now; at 20 it does not, and the file is read again.
    int replacedBy;
    Uint32 drawn;
  } cases[] = {{16, kOpaqueRed}, {20, kOpaqueBlue}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.replacedBy);
    const std::string path = writePicture(16, [](int, int) { return kOpaqueRed; });
    PictureCache::EarlyRead early(path);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!early.isOver() && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(early.isOver());
    // Only now, with the read over, may the file change: earlier, the read could have met either
    // picture.
    writePicture(test.replacedBy, [=](int, int) { return kOpaqueBlue; });
    std::vector<PictureCache::EarlyRead> reads;
    reads.push_back(std::move(early));
    SdlGraphics adopting(*renderer, UnreadyPictures::AreWaitedFor, std::move(reads));
    const Texture picture = adopting.loadTexture(path).value();
    adopting.drawFrame([&](Canvas& canvas) {
      canvas.drawTexture(Affine::scaleAndTurn(10, 0), picture, {{}, picture.size}, kWhite, Blend::Normal);
    });
    EXPECT_EQ(at(50, 50), test.drawn);
    EXPECT_THAT(adopting.takeUnreadable(), testing::IsEmpty());
  }
}

TEST_F(SdlGraphicsTest, APictureThatCannotBeUsedIsNamedInOneLineWithTheReason) {
  std::filesystem::create_directory(folder.path() / "folder.png");
  std::ofstream(folder.path() / "words.png") << "no picture";
  for (const char* name : {"absent.png", "folder.png", "words.png"}) {
    SCOPED_TRACE(name);
    const std::string refusal = lookAtPicture(folder.path() / name).refusal;
    ASSERT_FALSE(refusal.empty());
    StrictLog log;
    // An EXPECT_CALL without a count means exactly once, so a second warning from the second use
    // fails the test.
    EXPECT_CALL(log, warn(fmt::format("{} {}", name, refusal)));
    RecordingAudio audio;
    Assets assets(folder.path(), graphics, audio, log);
    for (int use = 0; use < 2; ++use) EXPECT_FALSE(assets.picture(name).texture);
  }
}

TEST_F(SdlGraphicsTest, APictureWhoseReadFindsItUnusableIsNamedOnceWithTheReasonAndIsNeverReadAgain) {
  const std::string path = writePicture(16, [](int, int) { return kOpaqueRed; });
  const std::string larger = writePicture(
      20, [](int, int) { return kOpaqueRed; }, "larger.png");
  // A good copy, put back over the file further down to show that mending it changes nothing.
  const std::string kept = folder.path() / "kept.png";
  std::filesystem::copy_file(path, kept);
  // The reason is made the way the graphics will meet it: a file of 20 pixels decoded where 16
  // were found on looking.
  const std::string refusal = decodePicture(larger, lookAtPicture(path).size.value(), {}).refusal;
  ASSERT_FALSE(refusal.empty());
  StrictLog log;
  EXPECT_CALL(log, warn("picture.png " + refusal));
  // Without a window nothing is read before a picture is saved, which leaves time to swap the file
  // between the look and the read.
  SdlGraphics windowless;
  RecordingAudio audio;
  Assets assets(folder.path(), windowless, audio, log);
  const Picture picture = assets.picture("picture.png");  // Looked at, and not yet read.
  ASSERT_TRUE(picture.texture);
  std::filesystem::copy_file(larger, path, std::filesystem::copy_options::overwrite_existing);

  // Drawn again, after it was let go of and its file mended, as a screen shown again would.
  for (int use = 0; use < 2; ++use) {
    SCOPED_TRACE(use);
    const std::string shot = folder.path() / "shot.png";
    ASSERT_TRUE(windowless.savePicture(shot, [&picture](Canvas& canvas) {
      canvas.drawTexture(Affine::scaleAndTurn(10, 0), *picture.texture, picture.source, kWhite, Blend::Normal);
    }));
    const OwnedSurface shown(SDL_ConvertSurfaceFormat(OwnedSurface(IMG_Load(shot.c_str())).get(), kPixelFormat, 0));
    // The saved file is full size, 640 × 1136, and row 1130 is near its bottom, where the picture
    // at scale 10 would lie. The mask leaves the opacity out.
    EXPECT_EQ(pixel(*shown, 5, 1130) & 0xFFFFFF, 0u) << "nothing drawn";
    // It is the drawing that finds the picture unusable, not Assets, which has to take note of
    // that here before it stops giving out the texture.
    assets.noteUnreadable();
    EXPECT_FALSE(assets.picture("picture.png").texture);
    std::filesystem::copy_file(kept, path, std::filesystem::copy_options::overwrite_existing);
    windowless.release(*picture.texture);
  }
  EXPECT_FALSE(windowless.loadTexture(path)) << "known to be unusable";
}

TEST_F(SdlGraphicsTest, APictureOfOtherSidesInThePlaceOfABakedOneIsDrawnAtTheBakedSidesWithAWindowAndWithout) {
  // The table gives 50 × 40 where the file is 80 × 80, so the picture has to be scaled to the
  // sides of the table.
  std::ofstream(folder.path() / picture::kSideTableName) << picture::sideTableFileOf({{"picture.png", {50, 40}}});
  // Red on its left, and blue on its right, where a part drawn at the file's own sides would end in red.
  constexpr Uint32 kOpaqueBlue = 0xFF0000FF;
  const std::string path = writePicture(80, [](int x, int) { return x < 40 ? kOpaqueRed : kOpaqueBlue; });
  const std::string note = lookAtPicture(path).note;
  ASSERT_FALSE(note.empty());
  StrictLog log;
  EXPECT_CALL(log, warn("picture.png " + note));
  RecordingAudio audio;
  Assets assets(folder.path(), graphics, audio, log);
  const Picture replaced = assets.picture("picture.png");
  ASSERT_TRUE(replaced.texture);
  EXPECT_EQ(replaced.texture->size, (Size{50, 40}));
  assets.picture("picture.png");

  const auto scene = [](const Texture& texture) {
    // The texture is captured by value, since the function is returned and may outlive what the
    // reference names.
    return [texture](Canvas& canvas) {
      canvas.drawTexture(Affine::translation({100, 200}), texture, {{}, texture.size}, kWhite, Blend::Normal);
    };
  };
  drawOverWhite(scene(*replaced.texture));
  EXPECT_EQ(ink(), (Rect{{100, 200}, {50, 40}}));
  // 32 units in from the left of 50 is past the middle, so blue. Cut from the file at its own 80
  // pixels, the same place would be column 32, still red.
  EXPECT_EQ(at(132, 220), kOpaqueBlue);
  // Without a window, as the driver draws, the same.
  SdlGraphics windowless;
  const Texture alone = windowless.loadTexture(path).value();
  EXPECT_EQ(alone.size, (Size{50, 40}));
  const std::string shot = folder.path() / "shot.png";
  ASSERT_TRUE(windowless.savePicture(shot, scene(alone)));
  const OwnedSurface shown(SDL_ConvertSurfaceFormat(OwnedSurface(IMG_Load(shot.c_str())).get(), kPixelFormat, 0));
  int lit = 0;
  for (int y = 0; y < shown->h; ++y) {
    for (int x = 0; x < shown->w; ++x) lit += (pixel(*shown, x, y) & 0xFFFFFF) != 0;
  }
  // The saved picture has a pixel for each design unit, with black around, so the coloured ones
  // count the area: 2000.
  EXPECT_EQ(lit, 50 * 40);
  // Rows count from the top here: height 200 is row 1136 - 200 - 1 = 935, the lowest row of the
  // picture.
  EXPECT_EQ(pixel(*shown, 100, 1136 - 200 - 1) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(pixel(*shown, 132, 1136 - 220), kOpaqueBlue);
}

TEST_F(SdlGraphicsTest, APictureFileUnderTheNameOfAFrameOfASheetIsNamedOnceWithTheSheet) {
  const std::string frames = R"(<plist><dict><key>frames</key><dict>)"
                             R"(<key>put.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>)"
                             R"(<key>baked.png</key><dict><key>frame</key><string>{{4,0},{4,4}}</string></dict>)"
                             R"(<key>alone.png</key><dict><key>frame</key><string>{{0,4},{4,4}}</string></dict>)"
                             R"(</dict><key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string>)"
                             R"(</dict></dict></plist>)";
  std::ofstream(folder.path() / "sheet.plist") << frames;
  writePicture(
      8, [](int, int) { return kOpaqueRed; }, "sheet.png");
  // A picture put under a frame's name, and one that the baker wrote under another, as it does for a picture that the
  // game also draws alone.
  writePicture(
      4, [](int, int) { return kOpaqueRed; }, "put.png");
  picture::Pixels pixels(4, 4);
  std::fill(pixels.values.get(), pixels.values.get() + 16, kOpaqueRed);
  std::ofstream(folder.path() / "baked.png", std::ios::binary)
      << picture::bakedFileOf(picture::levelsOf(std::move(pixels)), 3);
  StrictLog log;
  // One warning is expected for six lookups. baked.png has a file too, but one in the baker's
  // format, and alone.png has none, so neither may be named.
  EXPECT_CALL(log,
              warn("put.png is a frame of sheet.plist, drawn from its sheet: the file under its name is not used"));
  RecordingAudio audio;
  Assets assets(folder.path(), graphics, audio, log);
  for (int use = 0; use < 2; ++use) {
    for (const char* name : {"put.png", "baked.png", "alone.png"}) {
      // The frame of the sheet is found in each case, also for put.png, whose own file is passed
      // over.
      EXPECT_TRUE(assets.picture(PictureName{name, "sheet.plist"}).texture) << name;
    }
  }
}

TEST_F(SdlGraphicsTest, SavedPicturesLoadAgainAndBrokenFilesDoNot) {
  SdlGraphics windowless;
  const auto draw = [](Canvas& canvas) { canvas.fill({}, {10, 10}, kRed); };
  // Graphics with a window, without one, and a JPEG file: all save at the full design size, though
  // the fixture's window shows the game at half that.
  for (const auto& [saver, name] : {std::pair{&graphics, "a.png"}, {&windowless, "b.png"}, {&windowless, "c.jpg"}}) {
    const std::string path = folder.path() / name;
    ASSERT_TRUE(saver->savePicture(path, draw));
    EXPECT_EQ(windowless.loadTexture(path).value().size, kWindow);
    const OwnedSurface saved(SDL_ConvertSurfaceFormat(OwnedSurface(IMG_Load(path.c_str())).get(), kPixelFormat, 0));
    // Row 1133 is the third from the bottom, inside the square of 10 units. JPEG does not keep
    // colours exactly, so the red only has to be over 200.
    EXPECT_GT(pixel(*saved, 2, 1133) >> 16 & 0xFF, 200) << name;

    std::filesystem::resize_file(path, 100);
    // Fresh graphics, so that nothing kept from the load above can answer for a file that now ends
    // after 100 bytes.
    EXPECT_FALSE(SdlGraphics().loadTexture(path)) << name;
  }
  EXPECT_FALSE(windowless.loadTexture(folder.path()));
  EXPECT_FALSE(windowless.loadTexture(folder.path() / "absent.png"));
  EXPECT_FALSE(windowless.savePicture(folder.path() / "absent/a.png", draw));
}

}  // namespace
}  // namespace tessaly

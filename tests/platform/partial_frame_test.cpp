/*
 * Checks that graphics which redraw only what changed since the last frame leave the pixels that a
 * full drawing gives, within a small tolerance. The scenes in kCases depend on a frame number, so
 * two graphics handed the same number are asked for the same picture: one builds on its earlier
 * frames, the other draws anew, and difference() compares the two. This runs on plain surfaces, on
 * a window that is resized and hidden, and with OpenGL. The remaining tests take single parts: a
 * released texture, the Cover that works out what opaque boxes leave in view, and the
 * BackdropCache that offers one copy for several pieces.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "platform/headless/scratch_folder.h"
#include "platform/open_gl_window.h"
#include "platform/sdl/backdrop_cache.h"
#include "platform/sdl/cover.h"
#include "platform/sdl/pixel_box.h"
#include "platform/sdl/sdl_graphics.h"
#include "platform/sdl/subsystem.h"
#include "platform/sdl_handles.h"

namespace tessaly {
namespace {

// Steps by the width in pixels and not by the pitch, so it fits only surfaces of 32 bits a pixel
// whose rows have no padding. Nothing checks x and y.
Uint32& pixel(SDL_Surface& surface, int x, int y) { return static_cast<Uint32*>(surface.pixels)[y * surface.w + x]; }

// Boxes that overlap are counted once each, so the sum measures the work of drawing and can exceed
// the area they cover together. The 0L keeps the sum a long.
long pixelsIn(const std::vector<SDL_Rect>& boxes) {
  return std::accumulate(boxes.begin(), boxes.end(), 0L,
                         [](long sum, const SDL_Rect& box) { return sum + areaOf(box); });
}

// Compares byte by byte, because colours that are close can be far apart as whole numbers: 0x0100
// and 0x00FF differ by 1, yet their lowest bytes differ by 255. A difference of 4 in a byte still
// passes, 5 does not.
bool near(Uint32 one, Uint32 other) {
  for (int shift = 0; shift < 32; shift += 8) {
    if (std::abs(static_cast<int>((one >> shift) & 0xFF) - static_cast<int>((other >> shift) & 0xFF)) > 4) {
      return false;
    }
  }
  return true;
}

/// The first pixel that differs, or nothing. The software renderer scales a clipped picture from a clipped source,
/// which may sample it a fraction of a texel aside: a step of the backdrop's gradient.
std::string difference(SDL_Surface& kept, SDL_Surface& fresh) {
  const auto size = [](const SDL_Surface& surface) {
    return std::to_string(surface.w) + " × " + std::to_string(surface.h);
  };
  // The sizes must agree before the loop, which takes its bounds from kept alone and would
  // otherwise read outside a smaller fresh.
  if (kept.w != fresh.w || kept.h != fresh.h) return size(kept) + " for " + size(fresh);
  for (int y = 0; y < kept.h; ++y) {
    for (int x = 0; x < kept.w; ++x) {
      if (!near(pixel(kept, x, y), pixel(fresh, x, y))) {
        return "at " + std::to_string(x) + ", " + std::to_string(y) + ": " + std::to_string(pixel(kept, x, y)) +
               " for " + std::to_string(pixel(fresh, x, y));
      }
    }
  }
  return {};
}

// Red grows with x and green with y, so a picture drawn out of place or mirrored shows in the
// comparison. With a side of 64 neighbouring pixels differ by 3 or 4 in a colour, which near()
// lets pass; with a side of 32 they differ by 7 or 8, which it does not. A picture of side 32 that
// is not opaque has alphas from 100 to 162.
void savePicture(const std::filesystem::path& path, int side, bool opaque) {
  const OwnedSurface picture = makeSurface(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const Uint32 alpha = opaque ? 255 : 100 + (x + y) % 150;
      pixel(*picture, x, y) = alpha << 24 | static_cast<Uint32>(x * 255 / side) << 16 | (y * 255 / side) << 8 | 90;
    }
  }
  IMG_SavePNG(picture.get(), path.c_str());
}

/// A game window, drawn by one graphics over the frame before and by another anew each time.
struct Screens {
  explicit Screens(int width, int height) : width(width), height(height) {}

  // Each graphics loads its own texture from the shared folder. A file that cannot be loaded makes
  // value() throw, which fails the test here and not later in a drawing.
  Texture load(Graphics& graphics, const std::string& name) {
    return graphics.loadTexture(folder.path() / name).value();
  }
  void savePicture(const std::string& name, int side, bool opaque) {
    // Qualified, since the plain name would find this member and not the function outside the
    // struct.
    tessaly::savePicture(folder.path() / name, side, opaque);
  }

  std::string difference() const { return tessaly::difference(*kept, *fresh); }

  // The order of these members matters. They are initialised from top to bottom, so the sizes come
  // before the surfaces made from them, the surfaces before the renderers that draw into them, and
  // the renderers before the graphics. They are destroyed the other way round, so nothing outlives
  // what it draws into.
  int width, height;
  ScratchFolder folder;
  OwnedSurface kept = makeSurface(width, height);
  OwnedSurface fresh = makeSurface(width, height);
  OwnedRenderer keptRenderer{SDL_CreateSoftwareRenderer(kept.get())};
  OwnedRenderer freshRenderer{SDL_CreateSoftwareRenderer(fresh.get())};
  SdlGraphics keptGraphics{*keptRenderer};
  SdlGraphics freshGraphics{*freshRenderer};
};

using Scene = std::function<void(Canvas&, int frame, const Texture& backdrop, const Texture& sticker)>;

// A scene may depend on nothing but its arguments: it is run once for each graphics, and the two
// runs must ask for the same pieces.
struct Case {
  const char* name;
  Scene scene;
  long mostDrawn;  ///< Of the pixels of a 640 × 1136 window, after the first frame.
};

constexpr Affine at(float x, float y) { return Affine::translation({x, y}); }
// Frames 6, 7 and 8 all get a jolt of 0, as the index wraps at 8, so the shake also ends in frames
// that change nothing. The jolt of -12.5 puts edges between pixels at the design size.
constexpr float kJolts[] = {0, 25, -45, 35, -12.5f, 10, 0, 0};

/// The backdrop picture covers the window and is drawn over a fill, as a mode's is.
void backdrop(Canvas& canvas, const Texture& picture, Vec2 offset = {}) {
  // The fill moves by the same offset as the picture, so a shake leaves a strip at one edge that
  // neither covers, where the frame before must not stay visible.
  canvas.fill(at(offset.x, offset.y), kWindow, {kWhite, 255});
  // The picture is 64 texels square, so each axis has a scale of its own to stretch it over the
  // whole window.
  canvas.drawTexture(at(offset.x, offset.y) * Affine::scaleAndTurn({kWidth / 64, kHeight / 64}, 0), picture,
                     {{}, {64, 64}}, {kWhite, 255}, Blend::Normal);
}

const std::vector<Case> kCases{
    {"a box moves over the backdrop, under a veil that stays",
     [](Canvas& canvas, int frame, const Texture& picture, const Texture&) {
       backdrop(canvas, picture);
       // The box goes from 100 to 107.3 to 114.6, so its sides mostly fall between pixels. Both
       // the place it leaves and the place it takes have to be drawn again, together far less than
       // the eighth of the window allowed.
       canvas.fill(at(100 + 7.3f * static_cast<float>(frame), 300), {80, 60}, {kRed, 255});
       canvas.fill(at(0, 500), {640, 100}, {kBlack, 120});
     },
     640 * 1136 / 8},
    {"the whole screen shakes",
     [](Canvas& canvas, int frame, const Texture& picture, const Texture& sticker) {
       // Backdrop and sticker take the same jolt, so everything moves as one. The bound is the
       // whole window: it only keeps the boxes from adding up to more than that.
       const float jolt = kJolts[frame % std::size(kJolts)];
       backdrop(canvas, picture, {0, jolt});
       canvas.drawTexture(at(200, 400 + jolt), sticker, {{}, {32, 32}}, {kWhite, 255}, Blend::Normal);
     },
     640 * 1136},
    {"pieces come and go among others",
     [](Canvas& canvas, int frame, const Texture& picture, const Texture& sticker) {
       backdrop(canvas, picture);
       for (int i = 0; i < 6; ++i) {
         // Four of the six boxes are drawn in each frame: 1, 2, 4 and 5 in frame 0, then 0, 1, 3
         // and 4 in frame 1. The number of pieces stays the same while their places in the list
         // shift, so the third box of the list is a different one from frame to frame.
         if ((i + frame) % 3 != 0) canvas.fill(at(40 + 90.0f * i, 700), {60, 60}, {Rgb{0, 0, 255}, 200});
       }
       canvas.drawTexture(at(300, 100), sticker, {{}, {32, 32}}, {kWhite, 255}, Blend::Additive);
     },
     640 * 1136 / 4},
    {"a picture turns and a large opaque box covers most of the backdrop",
     [](Canvas& canvas, int frame, const Texture& picture, const Texture& sticker) {
       backdrop(canvas, picture);
       // Read from right to left: the sticker's middle is put at the origin, then it is scaled and
       // turned about that point, then moved to the middle of the window. At three times its size
       // it stays within 68 units of 320, 568, so the green box drawn after it hides it in every
       // frame.
       canvas.drawTexture(at(320, 568) * Affine::scaleAndTurn(3, 17.0f * static_cast<float>(frame)) * at(-16, -16),
                          sticker, {{}, {32, 32}}, {kWhite, 230}, Blend::Normal);
       // The top and bottom of this box step by 0, 40, 80 and 120 and then jump back, baring
       // backdrop that was hidden a frame before. In every fourth frame it reaches up to 1020 and
       // so passes under the translucent red box, which starts at 1000.
       canvas.fill(at(0, 40.0f * static_cast<float>(frame % 4)), {600, 900}, {kGreen, 255});
       canvas.fill(at(10, 1000), {50, 50}, {kRed, 150});
     },
     640 * 1136},
    {"the clip narrows and widens",
     [](Canvas& canvas, int frame, const Texture& picture, const Texture&) {
       backdrop(canvas, picture);
       // The fill below is the same in every frame and only the clip differs, with 200, 230, 260
       // and then 200 again. A comparison of pieces that left out their clips would find nothing
       // to draw.
       canvas.setClip({{100, 100}, {200 + 30.0f * static_cast<float>(frame % 3), 300}});
       canvas.fill({}, kWindow, {kRed, 180});
     },
     640 * 1136 / 8},
    {"small things change all over the window",
     [](Canvas& canvas, int frame, const Texture& picture, const Texture& sticker) {
       backdrop(canvas, picture);
       for (int i = 0; i < 12; ++i) {
         // The stickers stand along a diagonal from 40, 60 to 540, 960, and the twelfth wraps back
         // to x = 40 at y = 1050. One box around them all would be most of the window, while the
         // twelve apart are at most 39 × 39 each, so the bound of a sixth needs separate boxes.
         const Vec2 place{40 + 50.0f * static_cast<float>(i % 11), 60 + 90.0f * static_cast<float>(i)};
         canvas.drawTexture(
             at(place.x, place.y) * Affine::scaleAndTurn(1 + 0.1f * static_cast<float>((frame + i) % 3), 0), sticker,
             {{}, {32, 32}}, {kWhite, 255}, Blend::Normal);
       }
     },
     640 * 1136 / 6},
    {"tiles change on a board of a third of the window, over a fill",
     [](Canvas& canvas, int frame, const Texture& picture, const Texture& sticker) {
       canvas.fill({}, kWindow, {kWhite, 255});
       // The board is 8 × 64 = 512 units square, about 262,000 pixels, and the bound is 181,760.
       // Drawing the whole board again for its tiles would therefore exceed it. Its alpha of 150
       // lets the fill through, so under a tile that shrinks both fill and board must be drawn.
       canvas.drawTexture(at(60, 300) * Affine::scaleAndTurn(8, 0), picture, {{}, {64, 64}}, {kWhite, 150},
                          Blend::Normal);
       for (int i = 0; i < 4; ++i) {
         const float grow = static_cast<float>((frame + i) % 3);
         canvas.drawTexture(at(100 + 120.0f * static_cast<float>(i), 500) * Affine::scaleAndTurn(3 + 0.1f * grow, 0),
                            sticker, {{}, {32, 32}}, {kWhite, 255}, Blend::Normal);
       }
     },
     640 * 1136 / 4},
    {"nothing changes but by less than a pixel",
     [](Canvas& canvas, int frame, const Texture& picture, const Texture& sticker) {
       backdrop(canvas, picture);
       // The sticker goes from 200.1 to 200.42 over nine frames. At the width of 640 the bound of
       // 0 demands that so small a move draws nothing at all, and the comparison with the full
       // drawing still has to pass.
       canvas.drawTexture(at(200.1f + 0.04f * static_cast<float>(frame), 300), sticker, {{}, {32, 32}}, {kWhite, 255},
                          Blend::Normal);
     },
     0},
};

// The second size scales by 0.95, so whole units no longer end on whole pixels.
TEST(PartialFrame, DrawingOnlyWhatChangedLeavesTheSamePixelsAsDrawingEverything) {
  // At the design size, and at a scale that puts edges between pixels.
  for (const auto& [width, height] : {std::pair{640, 1136}, std::pair{608, 1080}}) {
    for (const Case& each : kCases) {
      SCOPED_TRACE(std::string(each.name) + " at " + std::to_string(width));
      // New for each case, so that no pixels or remembered pieces come over from the case before.
      Screens screens(width, height);
      screens.savePicture("backdrop.png", 64, true);
      screens.savePicture("sticker.png", 32, false);
      const Texture keptBackdrop = screens.load(screens.keptGraphics, "backdrop.png");
      const Texture keptSticker = screens.load(screens.keptGraphics, "sticker.png");
      const Texture freshBackdrop = screens.load(screens.freshGraphics, "backdrop.png");
      const Texture freshSticker = screens.load(screens.freshGraphics, "sticker.png");
      for (int frame = 0; frame < 9; ++frame) {
        // Frame 0 is told to draw everything, as the surface holds no earlier frame to build on.
        // From then on kept relies on what its surface still shows.
        const auto drawn = screens.keptGraphics.drawFrame(
            [&](Canvas& canvas) { each.scene(canvas, frame, keptBackdrop, keptSticker); }, frame == 0);
        screens.freshGraphics.drawFrame(
            [&](Canvas& canvas) { each.scene(canvas, frame, freshBackdrop, freshSticker); });
        // Ends the test at the first wrong frame, since kept would carry the wrong pixels into the
        // frames after it.
        ASSERT_EQ(screens.difference(), "") << "frame " << frame;
        // The bounds are counted in pixels of the larger size, so they apply to it alone. Frames 0
        // and 1 are compared like the others but have no bound.
        if (frame > 1 && width == 640) {
          EXPECT_LE(pixelsIn(drawn), each.mostDrawn) << "frame " << frame;
        }
      }
    }
  }
}

TEST(PartialFrame, AWindowResizedExposedOrMinimisedStillShowsWhatDrawingEverythingWould) {
  // The software renderer of a window makes its buffer anew at each new size.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  // Video has to start after the driver hint is set, since SDL reads the hint as it starts.
  const Subsystem video(SDL_INIT_VIDEO);
  ASSERT_TRUE(video.isRunning()) << SDL_GetError();
  const Owned<SDL_Window, SDL_DestroyWindow> window(SDL_CreateWindow("", 0, 0, 640, 1136, SDL_WINDOW_RESIZABLE));
  ASSERT_TRUE(window);
  const OwnedRenderer renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  ASSERT_TRUE(renderer);
  ScratchFolder folder;
  savePicture(folder.path() / "backdrop.png", 64, true);
  savePicture(folder.path() / "sticker.png", 32, false);

  enum class Event { None, Resize, Expose, Minimise };
  // The size is the one the window has once the event is over, so steps without a resize repeat
  // it: the surfaces that the pixels are read into are made from it.
  struct Step {
    Event event;
    int width, height;
  };
  // Down to bars beside the picture, up to wider ones, and to a scale that puts edges between pixels. A frame after a
  // resize is drawn without being told to draw it whole: the graphics find the new size themselves.
  const std::vector<Step> steps{{Event::None, 640, 1136},   {Event::None, 640, 1136},   {Event::Resize, 330, 568},
                                {Event::None, 330, 568},    {Event::Resize, 700, 1136}, {Event::None, 700, 1136},
                                {Event::Expose, 700, 1136}, {Event::None, 700, 1136},   {Event::Minimise, 700, 1136},
                                {Event::None, 700, 1136},   {Event::Resize, 608, 1080}, {Event::None, 608, 1080}};
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.name);
    // The window is shared by all cases, but the graphics are new, and their frame 0 is drawn
    // whole over whatever the case before left there.
    SdlGraphics kept(*renderer);
    const Texture keptBackdrop = kept.loadTexture(folder.path() / "backdrop.png").value();
    const Texture keptSticker = kept.loadTexture(folder.path() / "sticker.png").value();
    int frame = 0;
    for (const auto& [event, width, height] : steps) {
      SCOPED_TRACE("frame " + std::to_string(frame));
      if (event == Event::Resize) SDL_SetWindowSize(window.get(), width, height);
      SDL_PumpEvents();
      // Magenta over the whole window makes each spot that the next drawing leaves out show up in
      // the comparison. Steps without an event are not cleared, as they build on the frame before.
      if (event != Event::None) {
        // Whatever the window system leaves in a buffer that it made anew, or in a window that it hid.
        SDL_SetRenderDrawColor(renderer.get(), 255, 0, 255, 255);
        SDL_RenderClear(renderer.get());
      }
      // Minimise is the ninth step, so the scene jumps from frame 7 to frame 28. The trace above
      // was made before the jump and names this step frame 8.
      if (event == Event::Minimise) frame += 20;  // The game goes on while nothing is drawn.
      const bool told = frame == 0 || event == Event::Expose || event == Event::Minimise;
      // The scene keeps references to its textures, and the fresh drawing below passes
      // temporaries, which live until the end of that statement. It must not be run after the
      // drawFrame call it was made for.
      const auto scene = [&](const Texture& backdrop, const Texture& sticker) {
        return [&, frame](Canvas& canvas) { each.scene(canvas, frame, backdrop, sticker); };
      };
      kept.drawFrame(scene(keptBackdrop, keptSticker), told);
      const OwnedSurface shown = makeSurface(width, height);
      ASSERT_EQ(SDL_RenderReadPixels(renderer.get(), nullptr, kPixelFormat, shown->pixels, shown->pitch), 0);

      const OwnedSurface whole = makeSurface(width, height);
      const OwnedRenderer wholeRenderer{SDL_CreateSoftwareRenderer(whole.get())};
      SdlGraphics fresh(*wholeRenderer);
      fresh.drawFrame(scene(fresh.loadTexture(folder.path() / "backdrop.png").value(),
                            fresh.loadTexture(folder.path() / "sticker.png").value()));
      ASSERT_EQ(difference(*shown, *whole), "");
      ++frame;
    }
    // The first step of the next case has no event and expects the window at 640 × 1136, so the
    // size is put back here.
    SDL_SetWindowSize(window.get(), 640, 1136);
    SDL_PumpEvents();
  }
}

TEST_F(OpenGlFrame, DrawingOnlyWhatChangedOverACachedBackdropLeavesThePixelsThatDrawingEverythingWould) {
  ScratchFolder folder;
  savePicture(folder.path() / "backdrop.png", 64, true);
  savePicture(folder.path() / "sticker.png", 32, false);
  for (const auto& [width, height] : {std::pair{640, 1136}, std::pair{608, 1080}}) {
    OpenGlWindow kept(width, height);
    OpenGlWindow fresh(width, height);
    // Without OpenGL in both windows the test would compare something else than it claims, so it
    // stops here.
    ASSERT_TRUE(kept.drawsWithOpenGl() && fresh.drawsWithOpenGl());
    for (const Case& each : kCases) {
      SCOPED_TRACE(std::string(each.name) + " at " + std::to_string(width));
      SdlGraphics keptGraphics(*kept.renderer);
      const Texture backdrop = keptGraphics.loadTexture(folder.path() / "backdrop.png").value();
      const Texture sticker = keptGraphics.loadTexture(folder.path() / "sticker.png").value();
      for (int frame = 0; frame < 9; ++frame) {
        keptGraphics.drawFrame([&](Canvas& canvas) { each.scene(canvas, frame, backdrop, sticker); }, frame == 0);
        // Drawn by graphics of its own, each frame is the first: nothing stands in for its backdrop.
        SdlGraphics freshGraphics(*fresh.renderer);
        const Texture freshBackdrop = freshGraphics.loadTexture(folder.path() / "backdrop.png").value();
        const Texture freshSticker = freshGraphics.loadTexture(folder.path() / "sticker.png").value();
        freshGraphics.drawFrame([&](Canvas& canvas) { each.scene(canvas, frame, freshBackdrop, freshSticker); });
        ASSERT_EQ(difference(*kept.read(), *fresh.read()), "") << "frame " << frame;
      }
    }
  }
}

// The scene draws both pictures with the same place, size and colour, so only the texture tells
// the two frames apart.
TEST(PartialFrame, AFrameAfterATextureIsLetGoOfIsDrawnWhole) {
  // A texture made after one is let go of may take its address, and a piece that draws it would look unchanged.
  Screens screens(640, 1136);
  screens.savePicture("first.png", 64, true);
  const OwnedSurface green = makeSurface(64, 64);
  SDL_FillRect(green.get(), nullptr, 0xFF00FF00);
  IMG_SavePNG(green.get(), (screens.folder.path() / "second.png").c_str());
  SdlGraphics& graphics = screens.keptGraphics;
  const Texture first = screens.load(graphics, "first.png");
  const auto scene = [](const Texture& picture) {
    return [&picture](Canvas& canvas) {
      canvas.drawTexture(at(100, 100), picture, {{}, {64, 64}}, {kWhite, 255}, Blend::Normal);
    };
  };
  graphics.drawFrame(scene(first), true);
  // An unchanged scene draws nothing. This shows that the graphics do rely on the frame before,
  // and that the full drawing below comes from the release.
  EXPECT_THAT(graphics.drawFrame(scene(first), false), testing::IsEmpty());
  // Released before the second is loaded, since only then can the new texture get the old one's
  // address.
  graphics.release(first);
  const Texture second = screens.load(graphics, "second.png");
  const std::vector<SDL_Rect> drawn = graphics.drawFrame(scene(second), false);
  EXPECT_EQ(pixelsIn(drawn), 640 * 1136);
  // The game's y grows upwards and the surface's rows downwards. The picture covers 100 to 164 on
  // both axes, so its point 130, 130 lies in row 1006. The plain green needs no tolerance.
  EXPECT_EQ(pixel(*screens.kept, 130, 1136 - 130), 0xFF00FF00u);
}

TEST(Cover, TellsWhatShowsOfABoxUnderOpaqueRectangles) {
  struct Example {
    const char* name;
    std::vector<SDL_Rect> opaque;
    SDL_Rect box;
    std::optional<long> showing;  ///< Pixels; nothing where it cannot tell.
  };
  const std::vector<Example> examples{
      {"four quarters hide the whole",
       {{0, 0, 50, 50}, {50, 0, 50, 50}, {0, 50, 50, 50}, {50, 50, 50, 50}},
       {0, 0, 100, 100},
       0},
      {"a gap of a pixel shows", {{0, 0, 50, 100}, {51, 0, 49, 100}}, {0, 0, 100, 100}, 100},
      {"a box beside shows whole", {{0, 0, 50, 50}}, {60, 0, 10, 10}, 100},
      {"specks that cut it into many pieces cannot be told",
       {{2, 2, 3, 3}, {12, 12, 3, 3}, {22, 22, 3, 3}, {32, 32, 3, 3}, {42, 42, 3, 3}, {52, 52, 3, 3}},
       {0, 0, 100, 100},
       std::nullopt},
  };
  for (const Example& example : examples) {
    SCOPED_TRACE(example.name);
    Cover cover;
    for (const SDL_Rect& box : example.opaque) cover.add(box);
    const auto showing = cover.showing(example.box);
    // Both must have a value or both have none, so the two can be read below.
    ASSERT_EQ(showing.has_value(), example.showing.has_value());
    if (showing) {
      EXPECT_EQ(pixelsIn(*showing), *example.showing);
    }
    // An optional without a value is not equal to 0, so a box of which nothing can be told must
    // count as not hidden. The box is hidden only where exactly 0 pixels show.
    EXPECT_EQ(cover.hides(example.box), example.showing == 0);
  }
}

// Each call to find() passes the pieces of this frame, then those of the frame before. The
// result's count says how many pieces from the start of the list the copy replaces.
TEST(BackdropCache, StandsInForAPictureThatStaysOrMovesWholeAndNotForAFill) {
  const OwnedSurface surface = makeSurface(64, 64);
  const OwnedRenderer renderer{SDL_CreateSoftwareRenderer(surface.get())};
  const OwnedTexture picture = makeTexture(*renderer, 64, 64);
  const SDL_Rect window{0, 0, 64, 64};
  // A fill, a picture over it, and a small box that moves on its own.
  const auto frame = [&](float y, float boxX) {
    return std::vector<Piece>{Quad{.toPixels = {.d = -1, .ty = 64 + y}, .size = {64, 64}, .clip = window},
                              Quad{.toPixels = {.d = -1, .ty = 64 + y},
                                   .size = {64, 64},
                                   .clip = window,
                                   .texture = picture.get(),
                                   .source = window},
                              Quad{.toPixels = {.d = -1, .tx = boxX, .ty = 10}, .size = {5, 5}, .clip = window}};
  };

  BackdropCache cache;
  EXPECT_FALSE(cache.find(*renderer, frame(0, 0), {}, window, 0)) << "nothing has stayed yet";
  const auto first = cache.find(*renderer, frame(0, 5), frame(0, 0), window, 0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->pieces, 2u) << "the box moved";
  const auto moved = cache.find(*renderer, frame(3, 10), frame(0, 5), window, 0);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->pieces, 2u);
  EXPECT_EQ(moved->quad.bounds().y, 3) << "the copy moves with its pictures";
  const std::vector<Piece> hidden(1, Quad{.toPixels = {.d = -1, .ty = 64}, .size = {64, 64}, .clip = window});
  EXPECT_FALSE(cache.find(*renderer, hidden, frame(3, 10), window, 0));
  // The frame before holds only the fill that hid everything, so the answer cannot come from
  // comparing the two frames: the cache has to have kept its copy.
  const auto back = cache.find(*renderer, frame(3, 12), hidden, window, 0);
  ASSERT_TRUE(back) << "the backdrop comes back from under what hid it, and its copy with it";
  EXPECT_EQ(back->pieces, 2u);
  EXPECT_FALSE(cache.find(*renderer, frame(3, 10), frame(3, 10), window, 1))
      << "a texture was made since, and a moved backdrop reaches out of the window: it cannot be drawn anew";

  BackdropCache another;
  ASSERT_TRUE(another.find(*renderer, frame(0, 5), frame(0, 0), window, 0));
  std::vector<Piece> mirrored = frame(0, 10);
  std::get<Quad>(mirrored[1]).toPixels = {.a = -1, .d = -1, .tx = 64, .ty = 64};
  const auto standIn = another.find(*renderer, mirrored, frame(0, 5), window, 0);
  EXPECT_FALSE(standIn && standIn->pieces == 2) << "the picture is mirrored now: the cache holds it the other way";

  const std::vector<Piece> fill(1, frame(0, 0).front());
  EXPECT_FALSE(cache.find(*renderer, fill, fill, window, 1)) << "a fill is as quick as the copy";

  // A board over the fill, its pieces moving over it: one of a quarter of the window is worth the copy, a smaller one
  // is not.
  const auto board = [&](int side, float boxX) {
    std::vector<Piece> pieces = frame(0, boxX);
    std::get<Quad>(pieces[1]).size = {static_cast<float>(side), static_cast<float>(side)};
    return pieces;
  };
  BackdropCache boards;
  const auto quarter = boards.find(*renderer, board(32, 5), board(32, 0), window, 1);
  ASSERT_TRUE(quarter);
  EXPECT_EQ(quarter->pieces, 2u);
  EXPECT_FALSE(boards.find(*renderer, board(31, 5), board(31, 0), window, 2));
}

}  // namespace
}  // namespace tessaly

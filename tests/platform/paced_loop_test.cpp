#include "platform/sdl/paced_loop.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <thread>

#include "platform/headless/scratch_folder.h"
#include "platform/open_gl_window.h"

namespace tessaly {
namespace {

TEST_F(OpenGlFrame, ALoopDrawsAfterTheTicksDueOnlyAFrameThatDiffersAndEndsWithTheGame) {
  for (const char* renderer : {"opengl", "software"}) {
    SCOPED_TRACE(renderer);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderer);
    Window window({.size = Size{320, 568}});
    int ticks = 0;
    bool quits = false;
    Rgb colour = kRed;
    PacedLoop loop(window, {.tick =
                                [&] {
                                  ++ticks;
                                  return !quits;
                                },
                            .draw =
                                [&](Canvas& canvas) {
                                  canvas.fill({}, kWindow, {colour, 255});
                                }});
    loop.restart();
    const PacedLoop::Pass first = loop.pass();
    EXPECT_EQ(first.ticks, 1);
    EXPECT_TRUE(first.drawn) << "the window starts with no picture";

    // Once the window shows the frame as it was drawn, the same frame is not drawn again.
    int passes = 0;
    int ticked = first.ticks;
    for (PacedLoop::Pass pass = first; pass.drawn && passes < 30; ++passes) {
      pass = loop.pass();
      ticked += pass.ticks;
    }
    EXPECT_LT(passes, 30);
    const PacedLoop::Pass still = loop.pass();
    EXPECT_GE(still.ticks, 1);
    EXPECT_FALSE(still.drawn);
    EXPECT_GE(std::chrono::duration<double>(still.start - first.start).count(), (passes + 0.5) / kTicksPerSecond)
        << "sixty ticks a second";

    colour = Rgb{0, 0, 255};
    EXPECT_TRUE(loop.passAtOnce().drawn);
    EXPECT_EQ(ticks, ticked + still.ticks + 1) << "one tick at once";

    quits = true;
    loop.pass();
    EXPECT_TRUE(loop.closed());
  }
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

TEST_F(OpenGlFrame, ALoopGoesOnDrawingAGameThatMovesEveryTick) {
  Window window({.size = Size{320, 568}});
  std::uint8_t shade = 0;
  PacedLoop loop(window, {.tick =
                              [&] {
                                ++shade;
                                return true;
                              },
                          .draw =
                              [&](Canvas& canvas) {
                                canvas.fill({}, kWindow, {Rgb{shade, 0, 0}, 255});
                              }});
  loop.restart();
  int drawn = 0;
  for (int pass = 0; pass < 2 * kTicksPerSecond; ++pass) {
    const PacedLoop::Pass ran = loop.pass();
    ASSERT_TRUE(loop.inFront());
    if (ran.ticks > 0) {
      EXPECT_TRUE(ran.drawn) << pass;
      ++drawn;
    }
  }
  EXPECT_GE(drawn, kTicksPerSecond) << "it runs on, sixty ticks a second";
}

// A game whose ticks take all the time between them leaves the loop nothing to sleep, so no picture goes to the
// renderer in the time before a tick: the step that every pass takes is all there is.
TEST_F(OpenGlFrame, ALoopWithNoTimeToSpareStillTakesPicturesToTheRenderer) {
  const ScratchFolder folder;
  const std::string path = folder.path() / "picture.png";
  const OwnedSurface pixels = makeSurface(64, 64);
  SDL_FillRect(pixels.get(), nullptr, 0xFFFF0000);
  IMG_SavePNG(pixels.get(), path.c_str());

  Window window({.size = Size{320, 568}});
  Graphics& graphics = window.graphics();
  const Texture picture = graphics.loadTexture(path).value();
  PacedLoop loop(window, {.tick =
                              [] {
                                std::this_thread::sleep_for(std::chrono::milliseconds(1000 / kTicksPerSecond + 5));
                                return true;
                              },
                          .draw =
                              [](Canvas& canvas) {
                                canvas.fill({}, kWindow, {kRed, 255});
                              }});
  loop.restart();
  graphics.prepare(picture);  // Wanted from now on, and read by a worker meanwhile.
  // Each tick takes longer than a tick lasts, so the next is always due by the time the last has run: however the
  // threads are scheduled, no pass has time in which to take a step before its tick.
  bool ready = false;
  for (int pass = 0; pass < 30 && !ready; ++pass) {
    loop.pass();
    ready = graphics.prepare(picture);
  }
  EXPECT_TRUE(ready);
}

}  // namespace
}  // namespace tessaly

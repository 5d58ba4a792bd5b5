#include "platform/sdl/paced_loop.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tessaly

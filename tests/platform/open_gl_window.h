#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "platform/sdl/subsystem.h"
#include "platform/sdl_handles.h"

namespace tessaly {

/// A window drawn with OpenGL, where the tests are given a display.
struct OpenGlWindow {
  static bool displayed() { return SDL_getenv("DISPLAY") != nullptr; }

  OpenGlWindow(int width, int height)
      : window(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN)),
        renderer(window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED) : nullptr) {}

  bool drawsWithOpenGl() const {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer.get(), &info) == 0 && std::string_view(info.name) == "opengl";
  }
  OwnedSurface read() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    OwnedSurface shown = makeSurface(width, height);
    SDL_RenderReadPixels(renderer.get(), nullptr, kPixelFormat, shown->pixels, shown->pitch);
    return shown;
  }

  Owned<SDL_Window, SDL_DestroyWindow> window;
  OwnedRenderer renderer;
};

/// Its tests run on a display of their own, and are skipped without one.
struct OpenGlFrame : testing::Test {
  void SetUp() override {
    if (!OpenGlWindow::displayed()) GTEST_SKIP() << "no display";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    ASSERT_TRUE(video.isRunning()) << SDL_GetError();
  }
  Subsystem video{SDL_INIT_VIDEO};
};

}  // namespace tessaly

#include "platform/sdl/window.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/headless/scratch_folder.h"
#include "platform/open_gl_window.h"

namespace tessaly {
namespace {

/// Sets an environment variable, or clears it, for as long as it lives.
class Variable {
 public:
  Variable(const char* name, const char* value) : name_(name) {
    if (const char* was = std::getenv(name)) was_ = was;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;
  ~Variable() { was_ ? setenv(name_, was_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> was_;
};

SDL_Window* theOpenWindow() {
  for (Uint32 id = 1; id < 100; ++id) {
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
  }
  return nullptr;
}

TEST_F(OpenGlFrame, TheSoftwareRendererHandsItsPixelsToTheWindowSystemUnlessThePlayerSaysOtherwise) {
  struct Case {
    const char* renderDriver;
    const char* framebufferAcceleration;
    const char* renderer;
    bool copiedThroughOpenGl;
  };
  const Case cases[] = {
      {nullptr, nullptr, "opengl", false},
      {"software", nullptr, "software", false},
      {"software", "1", "software", true},
      {"software", "opengl", "software", true},
  };
  // SDL decides how to show a window's surface once while its video runs: here each window starts it anew.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  for (const auto& [renderDriver, acceleration, renderer, copied] : cases) {
    SCOPED_TRACE(std::string(renderDriver ? renderDriver : "-") + ", " + (acceleration ? acceleration : "-"));
    const Variable driver("SDL_RENDER_DRIVER", renderDriver);
    const Variable framebuffer("SDL_FRAMEBUFFER_ACCELERATION", acceleration);
    Window window({.size = Size{320, 568}, .vsync = false});
    window.show([](Canvas& canvas) { canvas.fill({}, kWindow, {kRed, 255}); });

    SDL_Window* shown = theOpenWindow();
    ASSERT_NE(shown, nullptr);
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(SDL_GetRenderer(shown), &info), 0);
    EXPECT_EQ(std::string(info.name), renderer);
    // Where SDL keeps the renderer of its own that copies the surface to the screen.
    EXPECT_EQ(SDL_GetWindowData(shown, "_SDL_WindowTextureData") != nullptr, copied);
  }
  SDL_InitSubSystem(SDL_INIT_VIDEO);
}

void* volatile kept = nullptr;

void leakOfTheGamesOwn() {
  kept = new char[64];
  kept = nullptr;
}

// Only for the check that the sanitizers' report of leaks, which lets off what the system's libraries keep, still
// catches the game's own.
TEST(LeakReport, DISABLED_ALeakOfTheGamesOwnBesideARealWindow) {
  Window window({.size = Size{320, 568}});
  window.show([](Canvas& canvas) { canvas.fill({}, kWindow, {kRed, 255}); });
  leakOfTheGamesOwn();
}

TEST_F(OpenGlFrame, TheFirstFrameOfAWindowShowsItsPicturesHoweverLongTheyTakeAndTheNextDoNotWait) {
  const Variable driver("SDL_RENDER_DRIVER", "software");  // Whose pixels stay in the window's surface.
  const ScratchFolder folder;
  const auto pictureOf = [&folder](const char* name, Uint32 color) {
    // Large enough that reading it takes several frames.
    const OwnedSurface picture = makeSurface(1500, 1500);
    SDL_FillRect(picture.get(), nullptr, color);
    const std::string path = folder.path() / name;
    IMG_SavePNG(picture.get(), path.c_str());
    return path;
  };
  const std::string first = pictureOf("first.png", 0xFFFF0000);
  const std::string next = pictureOf("next.png", 0xFF0000FF);
  Window window({.size = Size{320, 568}, .vsync = false});
  const auto showing = [&window](const std::string& path) {
    const Texture texture = window.graphics().loadTexture(path).value();
    window.show([&texture](Canvas& canvas) {
      canvas.drawTexture({}, texture, {{}, texture.size}, {kWhite, 255}, Blend::Normal);
    });
    const SDL_Surface* shown = SDL_GetWindowSurface(theOpenWindow());
    return static_cast<const Uint32*>(shown->pixels)[(shown->h - 10) * shown->pitch / 4 + 10] & 0xFFFFFF;
  };
  EXPECT_EQ(showing(first), 0xFF0000u);
  EXPECT_EQ(showing(next), 0u) << "later frames leave out what is not yet on the renderer";
}

}  // namespace
}  // namespace tessaly

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <string>

#include "engine/engine.h"
#include "engine/nodes/label.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/actions.h"
#include "platform/desktop/stderr_log.h"
#include "platform/headless/headless.h"
#include "platform/headless/scratch_folder.h"
#include "platform/open_gl_window.h"
#include "platform/sdl/game_loop.h"
#include "platform/sdl/window.h"
#include "platform/shown_picture.h"

namespace tessaly {
namespace {

struct NoNetwork final : HttpClient {
  HttpAnswer send(HttpRequest /*request*/) override {
    std::promise<std::optional<std::string>> nothing;
    nothing.set_value(std::nullopt);
    return nothing.get_future().share();
  }
};

struct NoHost final : HostListener {
  void onVideoFinished() override {}
  void onBackPressed() override {}
};

long differingPixels(const SDL_Surface& one, const SDL_Surface& other) {
  if (one.w != other.w || one.h != other.h) return static_cast<long>(one.w) * one.h;
  long differing = 0;
  for (int i = 0; i < one.w * one.h; ++i) {
    differing += static_cast<const Uint32*>(one.pixels)[i] != static_cast<const Uint32*>(other.pixels)[i];
  }
  return differing;
}

/// A screen that comes to rest, as a shop's list does after its glide, and then stays as it is: a fill, a band across
/// the top with a label on it, and a picture that glides down the middle. While it moves, only what changed is drawn.
class StillScreen final : public SceneSource {
 public:
  explicit StillScreen(std::function<void(Scene&)> script) : script_(std::move(script)) {}

  bool has(ScreenId /*id*/) const override { return true; }
  void build(Scene& scene) const override {
    scene.add<ColorLayer>({}, Rgba{Rgb{220, 220, 220}, 255});
    scene.add<ColorLayer>({.at = Vec2{0, 1036}}, Rgba{Rgb{170, 60, 220}, 255}, Size{kWidth, 100});
    scene.add<Label>({.at = Vec2{320, 1086}}, "SHOP", Font{"arial", 60});
    scene.add<Sprite>({.at = Vec2{320, 700}, .scale = 4.0f, .opacity = 200}, "sticker.png")
        .run(moveBy(0.5s, {0, -200}));
    script_(scene);
  }

 private:
  std::function<void(Scene&)> script_;
};

struct ResizedWindow : OpenGlFrame {
  /// What a game window opened at `opened` shows of the screen, once it is at rest, resized to `resized` and left
  /// alone for a while, with no input.
  OwnedSurface shown(Size opened, std::optional<Size> resized = std::nullopt) {
    Window window({.size = opened});
    SDL_SetWindowPosition(&window.sdlWindow(), 0, 0);  // Where it has room to grow.
    OwnedSurface picture;
    const StillScreen screen([&](Scene& scene) {
      scene.after(0.6s, [&window, resized] {
        if (resized) {
          SDL_SetWindowSize(&window.sdlWindow(), static_cast<int>(resized->width), static_cast<int>(resized->height));
        }
      });
      scene.after(1.1s, [&window, &picture, &scene] {
        picture = shownPicture(window.sdlWindow());
        scene.context().director.quit();
      });
    });
    RecordingAudio audio;
    MemoryStore store;
    RecordingHost host;
    NoNetwork network;
    const TickClock clock(0);
    StderrLog log;
    const Platform platform{window.graphics(), audio,        store, host, network, clock, log,
                            Language::English, folder.path()};
    Engine engine(platform, screen);
    engine.context().director.runNow(ScreenId{});
    NoHost listener;
    GameLoop(window, engine, listener).run();
    return picture;
  }

  void SetUp() override {
    OpenGlFrame::SetUp();
    const OwnedSurface sticker = makeSurface(32, 32);
    SDL_FillRect(sticker.get(), nullptr, 0xFF20A040);
    IMG_SavePNG(sticker.get(), (folder.path() / "sticker.png").c_str());
  }

  ScratchFolder folder;
};

TEST_F(ResizedWindow, AStillScreenShowsWhatAWindowOpenedAtTheNewSizeShows) {
  for (const char* renderer : {"opengl", "software"}) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderer);
    for (const Size resized : {Size{548, 972}, Size{700, 1150}}) {
      SCOPED_TRACE(std::string(renderer) + " at " + std::to_string(static_cast<int>(resized.width)));
      const OwnedSurface fresh = shown(resized);
      const OwnedSurface another = shown(resized);
      const OwnedSurface kept = shown({608, 1080}, resized);
      ASSERT_TRUE(fresh && another && kept);
      EXPECT_LE(differingPixels(*kept, *fresh), differingPixels(*another, *fresh));
    }
  }
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

}  // namespace
}  // namespace tessaly

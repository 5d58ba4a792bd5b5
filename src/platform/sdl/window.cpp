#include "platform/sdl/window.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/sdl/frame_fingerprint.h"
#include "platform/sdl/viewport.h"

namespace tessaly {
namespace {

template <class T>
T* require(T* made) {
  if (!made) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
  return made;
}

Subsystem startVideo() {
  // Left to choose, SDL would end up with a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // The class by which the desktop finds the window's entry and icon. SDL reads it from the environment, where one
  // already set wins.
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", TESSALY_APP_ID, 0);
  SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", TESSALY_APP_ID, 0);
  return Subsystem(SDL_INIT_VIDEO);
}

/// The software renderer draws into the window's own surface. Left to choose, SDL would show that surface by copying
/// it into a texture of an OpenGL renderer of its own each frame, which without a graphics card costs about as much as
/// drawing it; X11 takes it as it is, where other window systems may have no other way. The OpenGL renderer has no
/// such surface. A player's own SDL_FRAMEBUFFER_ACCELERATION still wins.
void showSurfacesAsTheyAre() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::string_view(driver) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Size sizeForDisplay() {
  constexpr float kShare = 0.9f;  // The rest is for the title bar.
  SDL_Rect display{};
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return kWindow;
  const Viewport fitted({kShare * static_cast<float>(display.w), kShare * static_cast<float>(display.h)});
  if (fitted.scale() < 1) return fitted.size();
  // Pictures look their best at a round scale.
  const float scale = std::floor(fitted.scale() * 2) / 2;
  return {kWidth * scale, kHeight * scale};
}

SDL_Window* openWindow(const Subsystem& video, const WindowOptions& options) {
  if (!video.isRunning()) throw std::runtime_error(fmt::format("no display to play on ({})", SDL_GetError()));
  showSurfacesAsTheyAre();
  const Size size = options.size.value_or(sizeForDisplay());
  // Hidden until it has a renderer, for which SDL may make the window anew.
  return require(SDL_CreateWindow("Tessaly", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(size.width), static_cast<int>(size.height),
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
}

std::vector<PictureCache::EarlyRead> readEarly(const std::vector<std::string>& paths) {
  std::vector<PictureCache::EarlyRead> reads;
  for (const std::string& path : paths) reads.emplace_back(path);
  return reads;
}

}  // namespace

Window::Window(const WindowOptions& options)
    : firstPictures_(readEarly(options.firstPictures)),
      video_(startVideo()),
      window_(openWindow(video_, options)),
      renderer_(require(SDL_CreateRenderer(window_.get(), -1, options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0))),
      graphics_(*renderer_, UnreadyPictures::AreLeftOut, std::move(firstPictures_)),
      presenter_(*window_, *renderer_) {
  SDL_SetWindowMinimumSize(window_.get(), static_cast<int>(kWidth / 4), static_cast<int>(kHeight / 4));
  SDL_StopTextInput();  // An input method would take the arrow keys.
  SDL_ShowWindow(window_.get());
}

Size Window::size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::setIcon(const std::string& path) {
  if (const OwnedSurface icon{IMG_Load(path.c_str())}) SDL_SetWindowIcon(window_.get(), icon.get());
}

void Window::show(const std::function<void(Canvas&)>& draw, bool whole) {
  // The first frame waits for its pictures: the game never starts on a black window.
  const auto unready = std::exchange(shownOnce_, true) ? std::nullopt : std::optional(UnreadyPictures::AreWaitedFor);
  presenter_.present(graphics_.drawFrame(draw, whole || !presenter_.keepsFrame(), unready));
}

bool Window::showChanged(const std::function<void(Canvas&)>& draw) {
  FrameFingerprint fingerprint;
  draw(fingerprint);
  if (fingerprint.value() == shown_ && !owesFrame()) return false;
  shown_ = fingerprint.value();
  show(draw, lost_);
  lost_ = false;
  return true;
}

void Window::comeForward() {
  if ((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0) SDL_RestoreWindow(window_.get());
  SDL_RaiseWindow(window_.get());
}

}  // namespace tessaly

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/sdl/handles.h"
#include "platform/sdl/presenter.h"
#include "platform/sdl/sdl_graphics.h"
#include "platform/sdl/subsystem.h"

namespace tessaly {

struct WindowOptions {
  std::optional<Size> size;  ///< By default, one that fits the display.
  bool vsync = true;
};

/// The game's resizable window and the graphics that draw into it.
class Window {
 public:
  /// Throws `std::runtime_error`, with one line for the player, if there is no display.
  explicit Window(const WindowOptions& options = {});

  Graphics& graphics() { return graphics_; }
  SDL_Window& sdlWindow() { return *window_; }
  /// In the units of mouse events.
  Size size() const;
  void setIcon(const std::string& path);

  /// Draws a frame and puts it on the display: the `whole` of it, or only what differs from the frame shown, which
  /// the window must still show. The first frame shows all its pictures, however long they take: a game that starts
  /// shows its first screen, never a black window.
  void show(const std::function<void(Canvas&)>& draw, bool whole = true);
  /// As `show`, but a frame that looks like the one on the display is not drawn, once the display has that one as it
  /// was drawn and whole.
  void showChanged(const std::function<void(Canvas&)>& draw);
  /// The window system has thrown away what the window showed: the next frame is drawn whole.
  void lose() { lost_ = true; }
  /// The window shows what the last `show` drew. Just after a change of size it may not, however whole the frame was,
  /// and another must be drawn though nothing changed.
  bool settled() const { return presenter_.settled(); }
  /// What the last `show` drew.
  const FrameCost& lastCost() const { return graphics_.lastCost(); }
  /// Takes pictures a bounded step further to the renderer: see `SdlGraphics::stepPictures`. Once a pass of the loop.
  void stepPictures() { graphics_.stepPictures(); }
  std::chrono::microseconds longestPictureStep() const { return graphics_.longestPictureStep(); }
  /// Drivers compile a program for each way of drawing when they first meet it, which can take several frames.
  /// This has them meet all now.
  void warmUp();

 private:
  Subsystem video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  OwnedRenderer renderer_;
  SdlGraphics graphics_;
  Presenter presenter_;
  /// Of the frame on the display, which stays there until a different one is drawn, unless the window loses it.
  std::uint64_t shown_ = 0;
  bool lost_ = true;
  bool shownOnce_ = false;
};

}  // namespace tessaly

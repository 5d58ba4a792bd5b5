#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/presenter.h"
#include "platform/sdl/sdl_graphics.h"
#include "platform/sdl/subsystem.h"
#include "platform/sdl_handles.h"

namespace tessaly {

struct WindowOptions {
  std::optional<Size> size;  ///< By default, one that fits the display.
  bool vsync = true;
  /// The files of the pictures that the first frame draws, which are read while the window is made.
  std::vector<std::string> firstPictures;
};

/// The game's resizable window and the graphics that draw into it.
class Window {
 public:
  /// Throws `std::runtime_error`, with one line for the player, if there is no display.
  explicit Window(const WindowOptions& options = {});

  /// Where pictures take their steps to the renderer; its `lastCost` is what the last `show` drew.
  SdlGraphics& graphics() { return graphics_; }
  SDL_Window& sdlWindow() { return *window_; }
  /// In the units of mouse events.
  Size size() const;
  void setIcon(const std::string& path);

  /// Draws a frame and puts it on the display: the `whole` of it, or only what differs from the frame shown, which
  /// the window must still show. The first frame shows all its pictures, however long they take: a game that starts
  /// shows its first screen, never a black window.
  void show(const std::function<void(Canvas&)>& draw, bool whole = true);
  /// As `show`, but a frame that looks like the one on the display is not drawn unless the window `owesFrame`. Gives
  /// whether it drew.
  bool showChanged(const std::function<void(Canvas&)>& draw);
  /// The window system has thrown away what the window showed: the next frame is drawn whole.
  void lose() { lost_ = true; }
  /// A frame must be drawn though nothing changed: the window system has thrown away what the window showed; or the
  /// window has just changed its size, and may not show what the last `show` drew, however whole the frame was; or
  /// that frame left out a picture still being decoded, which may be ready now.
  bool owesFrame() const { return lost_ || !presenter_.settled() || graphics_.lastCost().picturesLeftOut > 0; }
  /// Shows the window in front of the others, restored if it was minimised.
  void comeForward();

 private:
  std::vector<PictureCache::EarlyRead> firstPictures_;  // First: they are read while the rest is made.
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

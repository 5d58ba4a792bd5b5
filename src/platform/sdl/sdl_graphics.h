#pragma once

#include <SDL_rect.h>

#include <memory>
#include <vector>

#include "engine/ports/graphics.h"
#include "platform/sdl/frame_cost.h"

struct SDL_Renderer;

namespace tessaly {

/// Pictures and text through an SDL renderer.
class SdlGraphics final : public Graphics {
 public:
  /// Needs no window and no display. Nothing is decoded or drawn until `savePicture`, which draws in software.
  SdlGraphics();
  /// Draws with a window's renderer, which outlives it, and decodes pictures ahead of their first use. Unless its
  /// frames `waitForPictures`, they leave out a picture until it is decoded, and the game readies a screen's pictures
  /// before it shows the screen.
  explicit SdlGraphics(SDL_Renderer& renderer, bool framesWaitForPictures = true);
  ~SdlGraphics() override;

  std::optional<Texture> loadTexture(const std::string& path) override;
  void release(const Texture& texture) override;
  bool prepare(const Texture& texture) override;
  bool canDecode(const std::string& path) override;
  Size measure(std::string_view text, const Font& font) override;
  bool savePicture(const std::string& path, const std::function<void(Canvas&)>& draw) override;

  /// Draws into the window, as large as fits, between black bars, and says which rectangles of its pixels it drew.
  /// Unless asked for the `whole` of it, that is only where the frame differs from the one before: the renderer must
  /// still hold that one. Presenting is up to the caller.
  std::vector<SDL_Rect> drawFrame(const std::function<void(Canvas&)>& draw, bool whole = true);
  /// Of the last `drawFrame`.
  const FrameCost& lastCost() const;
  /// Once a pass of the game's loop, whether or not it draws a frame: pictures on their way to the renderer go on.
  void advancePictures();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace tessaly

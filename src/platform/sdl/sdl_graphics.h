#pragma once

#include <SDL_rect.h>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ports/graphics.h"
#include "platform/pictures/picture_cache.h"
#include "platform/sdl/frame_cost.h"

struct SDL_Renderer;

namespace tessaly {

/// Pictures and text through an SDL renderer.
class SdlGraphics final : public Graphics {
 public:
  /// Needs no window and no display. Nothing is decoded or drawn until `savePicture`, which draws in software.
  SdlGraphics();
  /// Draws with a window's renderer, which outlives it, and decodes pictures ahead of their first use. Where its
  /// frames leave out pictures that are not yet there, the game readies a screen's pictures before it shows the
  /// screen. The `early` reads are taken over for their pictures.
  explicit SdlGraphics(SDL_Renderer& renderer, UnreadyPictures unready = UnreadyPictures::AreWaitedFor,
                       std::vector<PictureCache::EarlyRead> early = {});
  ~SdlGraphics() override;

  PictureFile openPicture(const std::string& path) override;
  bool holdsPictureOfItsOwn(const std::string& path) override;
  void release(const Texture& texture) override;
  std::int64_t bytesHeld(const Texture& texture) override;
  bool prepare(const Texture& texture) override;
  bool canDecode(const std::string& path) override;
  std::vector<UnreadablePicture> takeUnreadable() override;
  Size measure(std::string_view text, const Font& font) override;
  bool savePicture(const std::string& path, const std::function<void(Canvas&)>& draw) override;

  /// Takes the pictures that a screen waits for, or that a frame left out, a bounded step further to the window's
  /// renderer: for at most a few milliseconds, so that no frame is late for it. The loop calls it once a pass, whether
  /// it draws or not; nothing else takes a picture there, but `stepPicturesUntil` and a frame that waits. False if
  /// there was nothing to do for now.
  bool stepPictures();
  /// As `stepPictures`, while the loop waits for a tick: until `until` at most, and only work that fits.
  bool stepPicturesUntil(std::chrono::steady_clock::time_point until);
  /// The longest that `stepPictures` has taken, and the longest it has run on the game's thread.
  StepTimes longestPictureSteps() const;
  /// Drivers compile a program for each way of drawing when they first meet it, which can take several frames. This
  /// has them meet all now, on the window's renderer, which holds nothing of the frame before once it has: the next
  /// frame is drawn whole.
  void warmUp();
  /// Draws into the window, as large as fits, between black bars, and says which rectangles of its pixels it drew.
  /// Unless asked for the `whole` of it, that is only where the frame differs from the one before: the renderer must
  /// still hold that one. Presenting is up to the caller. Pictures not yet on the renderer are waited for or left out
  /// as `unready` says, or else as the graphics' frames do.
  std::vector<SDL_Rect> drawFrame(const std::function<void(Canvas&)>& draw, bool whole = true,
                                  std::optional<UnreadyPictures> unready = std::nullopt);
  /// Of the last `drawFrame`.
  const FrameCost& lastCost() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace tessaly

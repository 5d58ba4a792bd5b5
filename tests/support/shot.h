/*
 * Takes a picture of the running game by way of a file in a scratch folder and keeps the decoded
 * pixels in memory, so that a test can ask for the colour at a point. The constructor does all the
 * work and throws if a step fails, so an object that exists has a surface to read.
 */
#pragma once

#include <SDL_image.h>

#include <stdexcept>

#include "drive/game.h"
#include "platform/headless/scratch_folder.h"

namespace tessaly {

/// What the player sees at this moment, pixel by pixel.
class Shot {
 public:
  explicit Shot(const Game& game) {
    const ScratchFolder folder;
    const std::string path = folder.path() / "shot.png";
    if (!game.shot(path)) throw std::runtime_error("no picture was taken");
    // The conversion makes a new surface, so the loaded one is freed whether or not the conversion
    // succeeded; SDL_FreeSurface accepts null.
    SDL_Surface* loaded = IMG_Load(path.c_str());
    picture_ = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!picture_) throw std::runtime_error("the picture cannot be read");
  }
  // The surface has one owner: a copy would free it a second time.
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;
  ~Shot() { SDL_FreeSurface(picture_); }

  /// At a point in design units, from the bottom left.
  Rgb at(Vec2 point) const {
    const int x = static_cast<int>(point.x);
    // Rows of a surface run downwards while design units run upwards: in a picture 100 rows high,
    // a y of 0 is read from row 99. The point has to lie inside the picture, as nothing checks it.
    const int y = picture_->h - 1 - static_cast<int>(point.y);
    // The pitch counts bytes and a pixel takes four, so a quarter of it is the step from one row
    // to the next, padding included.
    const Uint32 pixel = static_cast<const Uint32*>(picture_->pixels)[y * picture_->pitch / 4 + x];
    return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
            static_cast<std::uint8_t>(pixel)};
  }

 private:
  SDL_Surface* picture_;
};

}  // namespace tessaly

// Pixels: drawn from SVG, put together, and encoded.
#pragma once

#include <cairo.h>

#include <string>

#include "platform/owned.h"

namespace tessaly::bake {

class Image {
 public:
  static constexpr int kMaxSide = 4096;  // The largest texture that every graphics driver takes.

  // A transparent image.
  Image(int width, int height);

  // The document at its own width and height.
  static Image fromSvg(const std::string& svg);

  int width() const { return cairo_image_surface_get_width(surface_.get()); }
  int height() const { return cairo_image_surface_get_height(surface_.get()); }

  // Draws `other` over this image, with its top left corner at (x, y).
  void draw(const Image& other, int x, int y);

  // A PNG, for programs other than the game: the desktop shows the game's icon.
  std::string png() const;
  // As the game puts it on the renderer, levels and all.
  std::string baked() const;
  // The game's picture of what a JPEG of the image shows: what is transparent turns white, and the pixels are those
  // that the JPEG decodes to.
  std::string bakedJpeg() const;

 private:
  // What is transparent turns white.
  std::string jpeg() const;

  using Pen = Owned<cairo_t, cairo_destroy>;
  Pen pen() { return Pen(cairo_create(surface_.get())); }

  Owned<cairo_surface_t, cairo_surface_destroy> surface_;
};

}  // namespace tessaly::bake

// Pixels: drawn from SVG, put together, and encoded.
#pragma once

#include <cairo.h>

#include <string>

#include "platform/owned.h"

namespace tessaly::bake {

class Image {
 public:
  // A transparent image.
  Image(int width, int height);

  // The document at its own width and height.
  static Image fromSvg(const std::string& svg);

  int width() const { return cairo_image_surface_get_width(surface_.get()); }
  int height() const { return cairo_image_surface_get_height(surface_.get()); }

  // Draws `other` over this image, with its top left corner at (x, y).
  void draw(const Image& other, int x, int y);

  std::string png() const;
  // What is transparent turns white.
  std::string jpeg() const;

 private:
  using Pen = Owned<cairo_t, cairo_destroy>;
  Pen pen() { return Pen(cairo_create(surface_.get())); }

  Owned<cairo_surface_t, cairo_surface_destroy> surface_;
};

}  // namespace tessaly::bake

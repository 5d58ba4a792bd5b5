/*
 * Draws on cairo surfaces and encodes them as PNG or in the game's own format. librsvg parses an
 * SVG and renders it onto a surface of its rounded size. For the game, pixels are copied into rows
 * of 32-bit values, given their levels and compressed; the JPEG kind first goes through an encoder
 * and a decoder in memory, so that its losses are in the result. Drawing has to be flushed before
 * the memory of a surface is read.
 */
#include "bake/picture/image.h"

#include <librsvg/rsvg.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

#include "bake/files.h"
#include "platform/pictures/baked_file.h"

namespace tessaly::bake {
namespace {

constexpr int kJpegQuality = 92;
// How hard the pixels are compressed: the slowest setting that a bake of every picture bears. Reading takes the same
// time at any.
constexpr int kCompression = 19;
// librsvg turns physical units into pixels by this: a width of 1in becomes 96 px.
constexpr double kCssDotsPerInch = 96;

[[noreturn]] void failWith(GError* error) {
  // The message is copied into the exception before unwinding frees the error.
  const Owned<GError, g_error_free> owner(error);
  fail("{}", g_strchomp(error->message));
}

}  // namespace

Image::Image(int width, int height) {
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    fail("the size is {} x {}, but a side must be 1 to {} px", width, height, kMaxSide);
  }
  surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

Image Image::fromSvg(const std::string& svg) {
  GError* error = nullptr;
  const Owned<RsvgHandle, g_object_unref> document(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  if (!document) failWith(error);
  rsvg_handle_set_dpi(document.get(), kCssDotsPerInch);

  RsvgRectangle viewport{};
  if (!rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &viewport.width, &viewport.height)) {
    fail("the <svg> needs a width and a height in px");
  }
  // A width of 99.5 makes 100 px, while 0.4 rounds to 0 and is refused by the constructor. The
  // viewport keeps the exact size.
  Image image(static_cast<int>(std::lround(viewport.width)), static_cast<int>(std::lround(viewport.height)));
  if (!rsvg_handle_render_document(document.get(), image.pen().get(), &viewport, &error)) failWith(error);
  return image;
}

void Image::draw(const Image& other, int x, int y) {
  const Pen brush = pen();
  cairo_set_source_surface(brush.get(), other.surface_.get(), x, y);
  cairo_paint(brush.get());
}

std::string Image::png() const {
  std::string png;
  // cairo calls this for each piece of the file. It captures nothing, as a C function pointer
  // needs, so the string comes in through `into`.
  const auto append = [](void* into, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(into)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  if (cairo_surface_write_to_png_stream(surface_.get(), append, &png) != CAIRO_STATUS_SUCCESS) {
    fail("cairo cannot write the PNG");
  }
  return png;
}

std::string Image::baked() const {
  cairo_surface_flush(surface_.get());
  const auto* from = cairo_image_surface_get_data(surface_.get());
  const int stride = cairo_image_surface_get_stride(surface_.get());
  picture::Pixels pixels(width(), height());
  for (int y = 0; y < height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(from + static_cast<std::ptrdiff_t>(y) * stride);
    std::uint32_t* into = pixels.row(y);
    for (int x = 0; x < width(); ++x) {
      // Cairo's colours are premultiplied; the game's are not.
      const std::uint32_t value = row[x];
      const std::uint32_t alpha = value >> 24;
      // Divides by alpha, rounded to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. A
      // premultiplied value is at most alpha, so the result fits in 8 bits. Alpha 0 is set apart
      // because it would divide by zero.
      const auto colour = [&](int shift) {
        const std::uint32_t premultiplied = value >> shift & 0xFF;
        return (alpha == 0 ? 0 : (premultiplied * 255 + alpha / 2) / alpha) << shift;
      };
      into[x] = alpha << 24 | colour(16) | colour(8) | colour(0);
    }
  }
  return bakedFileOf(picture::levelsOf(std::move(pixels)), kCompression);
}

std::string Image::bakedJpeg() const {
  // The decoder reads these bytes in place, so they must outlive it.
  const std::string file = jpeg();
  jpeg_error_mgr errors{};
  jpeg_decompress_struct decoder{};
  decoder.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&decoder);
  jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(file.data()), file.size());
  jpeg_read_header(&decoder, TRUE);
  // A JPEG has no alpha, so the decoder fills in 255.
  decoder.out_color_space = JCS_EXT_BGRA;
  jpeg_start_decompress(&decoder);
  picture::Pixels pixels(static_cast<int>(decoder.output_width), static_cast<int>(decoder.output_height));
  while (decoder.output_scanline < decoder.output_height) {
    auto* row = reinterpret_cast<JSAMPROW>(pixels.row(static_cast<int>(decoder.output_scanline)));
    jpeg_read_scanlines(&decoder, &row, 1);
  }
  jpeg_finish_decompress(&decoder);
  jpeg_destroy_decompress(&decoder);
  return bakedFileOf(picture::levelsOf(std::move(pixels)), kCompression);
}

std::string Image::jpeg() const {
  Image opaque(width(), height());
  const Pen white = opaque.pen();
  cairo_set_source_rgb(white.get(), 1, 1, 1);
  cairo_paint(white.get());
  opaque.draw(*this, 0, 0);
  cairo_surface_flush(opaque.surface_.get());

  jpeg_error_mgr errors{};
  jpeg_compress_struct encoder{};
  encoder.err = jpeg_std_error(&errors);
  jpeg_create_compress(&encoder);
  // Given null, the library allocates the buffer with malloc, and both values are final once the
  // compression is finished. Destroying the encoder does not free it.
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&encoder, &bytes, &size);

  encoder.image_width = width();
  encoder.image_height = height();
  encoder.input_components = 4;
  // cairo's pixels are native 32-bit words, so the order of their bytes depends on the machine.
  encoder.in_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;
  // This needs the input colour space and resets quality and sampling, so it stands between them.
  jpeg_set_defaults(&encoder);
  jpeg_set_quality(&encoder, kJpegQuality, TRUE);
  // Colour at full resolution: flat shapes with hard edges would get fringes otherwise.
  encoder.comp_info[0].h_samp_factor = encoder.comp_info[0].v_samp_factor = 1;

  jpeg_start_compress(&encoder, TRUE);
  JSAMPROW row = cairo_image_surface_get_data(opaque.surface_.get());
  for (int y = 0; y < height(); ++y, row += cairo_image_surface_get_stride(opaque.surface_.get())) {
    jpeg_write_scanlines(&encoder, &row, 1);
  }
  jpeg_finish_compress(&encoder);
  jpeg_destroy_compress(&encoder);

  const Owned<unsigned char, std::free> owner(bytes);
  return {bytes, bytes + size};
}

}  // namespace tessaly::bake

#include "platform/sdl/picture_file.h"

#include <SDL_image.h>
// clang-format off
#include <cstdio>  // Before libjpeg, which needs it.
#include <jpeglib.h>
// clang-format on

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

namespace tessaly {
namespace {

constexpr std::uint32_t kLongestSide = 8192;

using File = Owned<std::FILE, std::fclose>;
using Stream = Owned<SDL_RWops, SDL_RWclose>;

enum class Format { Png, Jpeg };

/// What the decoder of its format will make of a file.
struct Header {
  Format format;
  Size size;
};

std::optional<Size> checkedSize(std::uint32_t width, std::uint32_t height) {
  if (std::min(width, height) == 0 || std::max(width, height) > kLongestSide) return std::nullopt;
  return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::uint32_t bigEndian(std::span<const unsigned char, 4> bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

/// libpng takes nothing but the header chunk first. The last chunk shows that the file is whole.
std::optional<Size> readPngSize(std::FILE& file) {
  std::array<unsigned char, 24> start{};
  std::array<unsigned char, 8> end{};
  if (std::fread(start.data(), 1, start.size(), &file) != start.size() || std::fseek(&file, -8, SEEK_END) != 0 ||
      std::fread(end.data(), 1, end.size(), &file) != end.size()) {
    return std::nullopt;
  }
  constexpr std::string_view kHeader("\x89PNG\r\n\x1a\n\0\0\0\x0DIHDR", 16);
  if (std::string_view(reinterpret_cast<const char*>(start.data()), kHeader.size()) != kHeader ||
      std::string_view(reinterpret_cast<const char*>(end.data()), 4) != "IEND") {
    return std::nullopt;
  }
  return checkedSize(bigEndian(std::span(start).subspan<16, 4>()), bigEndian(std::span(start).subspan<20, 4>()));
}

struct JpegErrors : jpeg_error_mgr {
  std::jmp_buf exit;
};

/// Asks libjpeg, which decodes the file, so that nothing it skips or tolerates can show another size here.
std::optional<Size> readJpegSize(std::FILE& file) {
  jpeg_decompress_struct reader{};
  JpegErrors errors{};
  reader.err = jpeg_std_error(&errors);
  errors.error_exit = [](j_common_ptr common) { std::longjmp(static_cast<JpegErrors*>(common->err)->exit, 1); };
  errors.output_message = [](j_common_ptr) {};
  if (setjmp(errors.exit) != 0) {
    jpeg_destroy_decompress(&reader);
    return std::nullopt;
  }
  jpeg_create_decompress(&reader);
  jpeg_stdio_src(&reader, &file);
  jpeg_read_header(&reader, TRUE);
  const std::optional<Size> size = checkedSize(reader.image_width, reader.image_height);
  jpeg_destroy_decompress(&reader);
  return size;
}

/// Reads from the start of the file, and leaves it anywhere.
std::optional<Header> readHeader(std::FILE& file) {
  using Start = std::array<unsigned char, 2>;
  Start start{};
  if (std::fread(start.data(), 1, start.size(), &file) != start.size() || std::fseek(&file, 0, SEEK_SET) != 0) {
    return std::nullopt;
  }
  const auto header = [](Format format, std::optional<Size> size) {
    return size ? std::optional(Header{format, *size}) : std::nullopt;
  };
  if (start == Start{0x89, 'P'}) return header(Format::Png, readPngSize(file));
  if (start == Start{0xFF, 0xD8}) return header(Format::Jpeg, readJpegSize(file));
  return std::nullopt;
}

/// `kPixelFormat`, whose rows need no padding.
struct Pixel {
  std::uint8_t b, g, r, a;
};
static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);

std::span<Pixel> pixelsOf(const SDL_Surface& surface) {
  return {static_cast<Pixel*>(surface.pixels), static_cast<std::size_t>(surface.w) * surface.h};
}

/// The mean, in which a pixel's colour counts as far as it is opaque.
Pixel mix(const std::array<Pixel, 4>& pixels) {
  unsigned b = 0, g = 0, r = 0, a = 0;
  for (const Pixel pixel : pixels) {
    b += pixel.b * pixel.a;
    g += pixel.g * pixel.a;
    r += pixel.r * pixel.a;
    a += pixel.a;
  }
  if (a == 0) return {};
  const auto mean = [](unsigned sum, unsigned count) { return static_cast<std::uint8_t>((sum + count / 2) / count); };
  return {mean(b, a), mean(g, a), mean(r, a), mean(a, 4)};
}

OwnedSurface halved(const SDL_Surface& whole) {
  OwnedSurface half = makeSurface((whole.w + 1) / 2, (whole.h + 1) / 2);
  if (!half) return half;
  const Pixel* from = pixelsOf(whole).data();
  Pixel* to = pixelsOf(*half).data();
  for (int y = 0; y < whole.h; y += 2) {
    const int upper = y * whole.w;
    const int lower = std::min(y + 1, whole.h - 1) * whole.w;
    for (int x = 0; x < whole.w; x += 2) {
      const int next = std::min(x + 1, whole.w - 1);
      *to++ = mix({from[upper + x], from[upper + next], from[lower + x], from[lower + next]});
    }
  }
  return half;
}

/// Filtering mixes in the colour of transparent pixels, which files leave black. Giving those beside a shape the
/// shape's colour keeps its edge from going dark.
void bleedColors(SDL_Surface& surface) {
  // Each clear pixel beside a shape takes the colour of the last of its neighbours, in reading order, that is not
  // clear: the neighbours go from the last to the first.
  constexpr std::array<SDL_Point, 8> kNeighbours{
      {{1, 1}, {0, 1}, {-1, 1}, {1, 0}, {-1, 0}, {1, -1}, {0, -1}, {-1, -1}}};
  const int width = surface.w;
  const int height = surface.h;
  Pixel* pixels = pixelsOf(surface).data();
  // Whether a column holds a pixel that is not clear in the row or beside it, with a clear column on either side.
  std::vector<std::uint8_t> inked(static_cast<std::size_t>(width) + 2);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bool any = false;
      for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row) any |= pixels[row * width + x].a;
      inked[x + 1] = any;
    }
    for (int x = 0; x < width; ++x) {
      Pixel& pixel = pixels[y * width + x];
      if (pixel.a != 0 || !(inked[x] | inked[x + 1] | inked[x + 2])) continue;
      for (const auto [dx, dy] : kNeighbours) {
        const int column = x + dx;
        const int row = y + dy;
        if (column < 0 || column >= width || row < 0 || row >= height) continue;
        const Pixel neighbour = pixels[row * width + column];
        if (neighbour.a != 0) {
          pixel = {neighbour.b, neighbour.g, neighbour.r, 0};
          break;
        }
      }
    }
  }
}

SDL_Rect inkedBox(const SDL_Surface& surface) {
  const std::span<const Pixel> pixels = pixelsOf(surface);
  int left = surface.w;
  int right = -1;
  int top = surface.h;
  int bottom = -1;
  for (int y = 0; y < surface.h; ++y) {
    const auto row = pixels.subspan(static_cast<std::size_t>(y) * surface.w, surface.w);
    const auto first = std::ranges::find_if(row, [](Pixel pixel) { return pixel.a != 0; });
    if (first == row.end()) continue;
    const auto last = std::find_if(row.rbegin(), row.rend(), [](Pixel pixel) { return pixel.a != 0; });
    left = std::min(left, static_cast<int>(first - row.begin()));
    right = std::max(right, static_cast<int>(row.rend() - last) - 1);
    top = std::min(top, y);
    bottom = y;
  }
  if (right < 0) return {};
  const SDL_Rect grown{left - 1, top - 1, right - left + 3, bottom - top + 3};
  const SDL_Rect whole{0, 0, surface.w, surface.h};
  SDL_Rect inside{};
  SDL_IntersectRect(&grown, &whole, &inside);
  return inside;
}

/// Converts in place where only red and blue change places, which spares a large picture a second copy of it.
OwnedSurface inPixelFormat(OwnedSurface decoded) {
  if (!decoded) return decoded;
  const bool packed = decoded->pitch == decoded->w * static_cast<int>(sizeof(Pixel));
  if (packed && decoded->format->format == kPixelFormat) return decoded;
  SDL_PixelFormat* format =
      packed && decoded->format->format == SDL_PIXELFORMAT_ABGR8888 ? SDL_AllocFormat(kPixelFormat) : nullptr;
  if (!format) return OwnedSurface(SDL_ConvertSurfaceFormat(decoded.get(), kPixelFormat, 0));
  for (Pixel& pixel : pixelsOf(*decoded)) std::swap(pixel.b, pixel.r);
  // The surface is never blitted, so no blit map depends on the format.
  SDL_FreeFormat(decoded->format);
  decoded->format = format;
  return decoded;
}

}  // namespace

std::optional<Size> readPictureSize(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  const std::optional<Header> header = file ? readHeader(*file) : std::nullopt;
  if (!header) return std::nullopt;
  return header->size;
}

namespace {

/// Readies `level`'s clear pixels for filtering, and keeps it as the next level of `picture`.
void keep(DecodedPicture& picture, OwnedSurface level) {
  if (!picture.opaque) bleedColors(*level);
  picture.inked.push_back(picture.opaque ? SDL_Rect{0, 0, level->w, level->h} : inkedBox(*level));
  picture.levels.push_back(std::move(level));
}

}  // namespace

bool addHalves(DecodedPicture& picture, std::size_t level) {
  while (picture.levels.size() <= std::min(level, kMostLevels - 1)) {
    if (picture.levels.empty() || !picture.levels.back()) return false;
    OwnedSurface half = halved(*picture.levels.back());
    if (!half) return false;
    keep(picture, std::move(half));
  }
  return true;
}

DecodedPicture decodePicture(const std::string& path, bool withHalves) {
  const File file(std::fopen(path.c_str(), "rb"));
  const std::optional<Header> header = file ? readHeader(*file) : std::nullopt;
  if (!header || std::fseek(file.get(), 0, SEEK_SET) != 0) return {};
  // By the decoder that read the header. Left to choose, the library may give the file to another, such as the one
  // for drawings, which looks for its own kind anywhere in the first few kilobytes.
  const Stream stream(SDL_RWFromFP(file.get(), SDL_FALSE));
  OwnedSurface level(inPixelFormat(OwnedSurface(!stream                         ? nullptr
                                                : header->format == Format::Png ? IMG_LoadPNG_RW(stream.get())
                                                                                : IMG_LoadJPG_RW(stream.get()))));
  if (!level) return {};

  DecodedPicture picture{.opaque = std::ranges::all_of(pixelsOf(*level), [](Pixel pixel) { return pixel.a == 255; })};
  keep(picture, std::move(level));
  if (withHalves) addHalves(picture, kMostLevels - 1);
  return picture;
}

}  // namespace tessaly

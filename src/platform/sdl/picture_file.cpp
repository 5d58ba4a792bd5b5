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
#include <cstring>
#include <functional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/png_format.h"
#include "platform/sdl/png_decoder.h"
#include "platform/sdl/side_by_side.h"

namespace tessaly {
namespace {

constexpr std::uint32_t kLongestSide = 8192;
// A large picture is readied on several threads, each with at least this many of its pixels.
constexpr std::int64_t kPixelsWorthAThread = 1 << 18;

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

/// libpng takes nothing but the header chunk first. The last chunk shows that the file is whole.
std::optional<Size> readPngSize(std::FILE& file) {
  std::array<unsigned char, 24> start{};
  std::array<unsigned char, 8> end{};
  if (std::fread(start.data(), 1, start.size(), &file) != start.size() || std::fseek(&file, -8, SEEK_END) != 0 ||
      std::fread(end.data(), 1, end.size(), &file) != end.size()) {
    return std::nullopt;
  }
  // The signature, then the length and type of the header chunk.
  constexpr std::string_view kHeaderChunk("\0\0\0\x0DIHDR", 8);
  const std::string_view read(reinterpret_cast<const char*>(start.data()), start.size());
  if (read.substr(0, png::kSignature.size()) != png::kSignature ||
      read.substr(png::kSignature.size(), kHeaderChunk.size()) != kHeaderChunk ||
      std::string_view(reinterpret_cast<const char*>(end.data()), 4) != "IEND") {
    return std::nullopt;
  }
  return checkedSize(png::number(&start[16]), png::number(&start[20]));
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

std::vector<std::uint8_t> readWhole(std::FILE& file) {
  std::vector<std::uint8_t> bytes;
  std::array<std::uint8_t, 1 << 16> block{};
  for (std::size_t got = 0; (got = std::fread(block.data(), 1, block.size(), &file)) > 0;) {
    bytes.insert(bytes.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(got));
  }
  return bytes;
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

/// Runs `work` on the rows [0, `rows`) a band at a time, side by side where there are enough pixels in all for that to
/// pay. The bands are `work`'s first row and the row after its last.
void inBands(int rows, std::int64_t pixels, const std::function<void(int, int)>& work) {
  const int bands = static_cast<int>(std::clamp<std::int64_t>(pixels / kPixelsWorthAThread, 1, kThreadsAPicture));
  sideBySide(bands, [&](int band) { work(rows * band / bands, rows * (band + 1) / bands); });
}

/// Of each count of alpha that four pixels may add up to, 2^32 / count rounded up: `n * inverse >> 32` is `n / count`
/// for every `n` up to 2^18. The error, below n / 2^32, is too small to reach the next whole number, which lies at
/// least 1 / count above.
constexpr std::array<std::uint64_t, 4 * 255 + 1> kInverses = [] {
  std::array<std::uint64_t, 4 * 255 + 1> inverses{};
  for (std::uint64_t count = 1; count < inverses.size(); ++count) {
    inverses[count] = (std::uint64_t{1} << 32) / count + 1;
  }
  return inverses;
}();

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
  // Rounded to the nearest; each sum is at most 255 times 1,020, plus 510.
  const auto mean = [inverse = kInverses[a], a](unsigned sum) {
    return static_cast<std::uint8_t>((std::uint64_t{sum} + a / 2) * inverse >> 32);
  };
  return {mean(b), mean(g), mean(r), static_cast<std::uint8_t>((a + 2) / 4)};
}

/// As `mix`, quicker where the four are all opaque or all clear, as most are. Where opaque, each colour's sum of 255
/// times its values, plus 510, divided by 1,020 is its sum plus 2 divided by 4, which is worked out for two colours at
/// once, each in half of a 32-bit value. The pixels come as such values, as they lie in memory.
Pixel quickMix(std::uint32_t p, std::uint32_t q, std::uint32_t s, std::uint32_t t) {
  const auto asPixel = [](std::uint32_t value) {
    Pixel pixel;
    std::memcpy(&pixel, &value, sizeof pixel);
    return pixel;
  };
  if ((p & q & s & t) >> 24 == 0xFF) {
    constexpr std::uint32_t kEvery2nd = 0x00FF00FF;
    const auto sum = [](std::uint32_t one, std::uint32_t two, std::uint32_t three, std::uint32_t four) {
      return ((one & kEvery2nd) + (two & kEvery2nd) + (three & kEvery2nd) + (four & kEvery2nd) + 0x00020002) >> 2 &
             kEvery2nd;
    };
    return asPixel(sum(p, q, s, t) | sum(p >> 8, q >> 8, s >> 8, t >> 8) << 8 | 0xFF000000);
  }
  if ((p | q | s | t) >> 24 == 0) return {};
  return mix({asPixel(p), asPixel(q), asPixel(s), asPixel(t)});
}

OwnedSurface halved(const SDL_Surface& whole) {
  OwnedSurface half = makeSurface((whole.w + 1) / 2, (whole.h + 1) / 2);
  if (!half) return half;
  inBands(half->h, std::int64_t{whole.w} * whole.h,
          [w = whole.w, h = whole.h, from = pixelsOf(whole).data(), to = pixelsOf(*half).data(), halfWidth = half->w](
              int first, int end) {
            // Each pixel read straight as the value it is: four built into an array and read back from it would stall
            // on every one.
            const auto at = [](const Pixel* row, int x) {
              std::uint32_t value = 0;
              std::memcpy(&value, row + x, sizeof value);
              return value;
            };
            for (int y = 2 * first; y < std::min(2 * end, h); y += 2) {
              const Pixel* upper = from + static_cast<std::ptrdiff_t>(y) * w;
              const Pixel* lower = from + static_cast<std::ptrdiff_t>(std::min(y + 1, h - 1)) * w;
              Pixel* into = to + static_cast<std::ptrdiff_t>(y / 2) * halfWidth;
              for (int x = 0; x < w; x += 2) {
                const int next = std::min(x + 1, w - 1);
                *into++ = quickMix(at(upper, x), at(upper, next), at(lower, x), at(lower, next));
              }
            }
          });
  return half;
}

/// Filtering mixes in the colour of transparent pixels, which files leave black. Giving those beside a shape the
/// shape's colour keeps its edge from going dark.
void bleedColors(SDL_Surface& surface) {
  // Each clear pixel beside a shape takes the colour of the last of its neighbours, in reading order, that is not
  // clear: the neighbours go from the last to the first.
  static constexpr std::array<SDL_Point, 8> kNeighbours{
      {{1, 1}, {0, 1}, {-1, 1}, {1, 0}, {-1, 0}, {1, -1}, {0, -1}, {-1, -1}}};
  const int width = surface.w;
  const int height = surface.h;
  Pixel* pixels = pixelsOf(surface).data();
  // Bands side by side touch none but clear pixels, and of those only their colours, which no other band reads.
  inBands(height, std::int64_t{width} * height, [w = width, h = height, all = pixels](int first, int end) {
    // Of each column, whether its pixel is not clear, in the row above, the row and the row below.
    std::vector<std::uint8_t> inks(3 * static_cast<std::size_t>(w));
    std::array<std::uint8_t*, 3> rows{inks.data(), inks.data() + w, inks.data() + 2 * w};
    const auto inkOf = [w, h, all](int y, std::uint8_t* ink) {
      if (y < 0 || y >= h) return std::fill(ink, ink + w, 0);
      const Pixel* row = all + static_cast<std::ptrdiff_t>(y) * w;
      for (int x = 0; x < w; ++x) ink[x] = row[x].a != 0;
    };
    for (int i = 0; i < 3; ++i) inkOf(first - 1 + i, rows[i]);
    // Whether a column holds a pixel that is not clear in the row or beside it, with a clear column on either side.
    std::vector<std::uint8_t> inkedColumns(static_cast<std::size_t>(w) + 2);
    std::uint8_t* const inked = inkedColumns.data();
    for (int y = first; y < end; ++y) {
      if (y > first) {
        std::ranges::rotate(rows, rows.begin() + 1);
        inkOf(y + 1, rows[2]);
      }
      for (int x = 0; x < w; ++x) inked[x + 1] = rows[0][x] | rows[1][x] | rows[2][x];
      for (int x = 0; x < w; ++x) {
        Pixel& pixel = all[y * w + x];
        if (pixel.a != 0 || !(inked[x] | inked[x + 1] | inked[x + 2])) continue;
        for (const auto [dx, dy] : kNeighbours) {
          const int column = x + dx;
          const int row = y + dy;
          if (column < 0 || column >= w || row < 0 || row >= h) continue;
          const Pixel& neighbour = all[row * w + column];
          if (neighbour.a != 0) {
            pixel.b = neighbour.b;
            pixel.g = neighbour.g;
            pixel.r = neighbour.r;
            break;
          }
        }
      }
    }
  });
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

DecodedPicture decodePicture(const std::string& path, bool withHalves) {
  const File file(std::fopen(path.c_str(), "rb"));
  const std::optional<Header> header = file ? readHeader(*file) : std::nullopt;
  if (!header || std::fseek(file.get(), 0, SEEK_SET) != 0) return {};
  const std::vector<std::uint8_t> bytes = readWhole(*file);
  OwnedSurface level = header->format == Format::Png ? decodePlainPng(bytes) : nullptr;
  if (!level) {
    // By the decoder that read the header. Left to choose, the library may give the file to another, such as the one
    // for drawings, which looks for its own kind anywhere in the first few kilobytes.
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    level = inPixelFormat(OwnedSurface(!stream                         ? nullptr
                                       : header->format == Format::Png ? IMG_LoadPNG_RW(stream.get())
                                                                       : IMG_LoadJPG_RW(stream.get())));
  }
  if (!level) return {};

  DecodedPicture picture{.opaque = std::ranges::all_of(pixelsOf(*level), [](Pixel pixel) { return pixel.a == 255; })};
  picture.levels.push_back(std::move(level));
  // A half weighs each colour by its alpha, so the colours that readying gives clear pixels play no part in it.
  while (withHalves && picture.levels.size() < kMostLevels) {
    OwnedSurface half = halved(*picture.levels.back());
    if (!half) break;
    picture.levels.push_back(std::move(half));
  }
  // The levels side by side, the picture itself in bands as well.
  picture.inked.resize(picture.levels.size());
  sideBySide(static_cast<int>(picture.levels.size()), [&picture](int index) {
    SDL_Surface& made = *picture.levels[index];
    if (!picture.opaque) bleedColors(made);
    picture.inked[index] = picture.opaque ? SDL_Rect{0, 0, made.w, made.h} : inkedBox(made);
  });
  return picture;
}

}  // namespace tessaly

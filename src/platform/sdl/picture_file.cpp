#include "platform/sdl/picture_file.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <span>

namespace tessaly {
namespace {

constexpr std::uint32_t kLongestSide = 8192;
constexpr int kMostLevels = 5;

std::uint32_t readBigEndian(std::istream& file, int bytes) {
  std::uint32_t value = 0;
  while (bytes-- > 0) value = value << 8 | static_cast<std::uint8_t>(file.get());
  return value;
}

std::optional<Size> checkedSize(const std::istream& file, std::uint32_t width, std::uint32_t height) {
  if (!file || std::min(width, height) == 0 || std::max(width, height) > kLongestSide) return std::nullopt;
  return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Size> readPngSize(std::istream& file) {
  constexpr std::uint32_t kLastChunk = 0x49454E44;  // "IEND"
  if (readBigEndian(file.seekg(-8, std::ios::end), 4) != kLastChunk) return std::nullopt;
  const std::uint32_t width = readBigEndian(file.seekg(16), 4);
  const std::uint32_t height = readBigEndian(file, 4);
  return checkedSize(file, width, height);
}

std::optional<Size> readJpegSize(std::istream& file) {
  constexpr std::uint32_t kBaselineFrame = 0xFFC0;
  constexpr std::uint32_t kProgressiveFrame = 0xFFC2;
  while (file) {
    const std::uint32_t marker = readBigEndian(file, 2);
    const std::uint32_t length = readBigEndian(file, 2);
    if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
      const std::uint32_t height = readBigEndian(file.ignore(1), 2);
      const std::uint32_t width = readBigEndian(file, 2);
      return checkedSize(file, width, height);
    }
    if (length < 2) break;
    file.seekg(length - 2, std::ios::cur);
  }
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
  Pixel* pixels = pixelsOf(surface).data();
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      const Pixel pixel = pixels[y * surface.w + x];
      if (pixel.a == 0) continue;
      for (int row = std::max(y - 1, 0); row <= std::min(y + 1, surface.h - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, surface.w - 1); ++column) {
          Pixel& neighbour = pixels[row * surface.w + column];
          if (neighbour.a == 0) neighbour = {pixel.b, pixel.g, pixel.r, 0};
        }
      }
    }
  }
}

}  // namespace

std::optional<Size> readPictureSize(const std::string& path) {
  constexpr std::uint32_t kPngStart = 0x8950;
  constexpr std::uint32_t kJpegStart = 0xFFD8;
  std::ifstream file(path, std::ios::binary);
  const std::uint32_t start = readBigEndian(file, 2);
  if (start == kPngStart) return readPngSize(file);
  if (start == kJpegStart) return readJpegSize(file);
  return std::nullopt;
}

DecodedPicture decodePicture(const std::string& path) {
  const OwnedSurface file(IMG_Load(path.c_str()));
  OwnedSurface level(file ? SDL_ConvertSurfaceFormat(file.get(), kPixelFormat, 0) : nullptr);
  if (!level) return {};

  DecodedPicture picture{.opaque = std::ranges::all_of(pixelsOf(*level), [](Pixel pixel) { return pixel.a == 255; })};
  while (level) {
    if (!picture.opaque) bleedColors(*level);
    const SDL_Surface& kept = *picture.levels.emplace_back(std::move(level));
    level = std::ssize(picture.levels) < kMostLevels ? halved(kept) : nullptr;
  }
  return picture;
}

}  // namespace tessaly

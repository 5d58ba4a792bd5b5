#include "platform/sdl/png_decoder.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tessaly {
namespace {

constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
// Larger pictures are not the game's, and their rows could outgrow memory.
constexpr std::uint32_t kLongestSide = 8192;

enum : std::uint8_t { kRgb = 2, kRgba = 6 };
enum Filter : std::uint8_t { kNone, kSub, kUp, kAverage, kPaeth };

std::uint32_t bigEndian(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

using Decompressor = Owned<libdeflate_decompressor, libdeflate_free_decompressor>;

struct Chunk {
  std::string_view type;
  std::span<const std::uint8_t> data;
};

/// Walks the chunks after the signature. Stops at the first that runs past the end of the file or fails its check.
class Chunks {
 public:
  explicit Chunks(std::span<const std::uint8_t> file) : rest_(file) {}

  std::optional<Chunk> next() {
    if (rest_.size() < 12) return std::nullopt;
    const std::uint32_t length = bigEndian(rest_.data());
    if (length > rest_.size() - 12) return std::nullopt;
    const std::span<const std::uint8_t> typeAndData = rest_.subspan(4, 4 + length);
    if (libdeflate_crc32(0, typeAndData.data(), typeAndData.size()) != bigEndian(typeAndData.data() + 4 + length)) {
      return std::nullopt;
    }
    rest_ = rest_.subspan(12 + length);
    return Chunk{.type = {reinterpret_cast<const char*>(typeAndData.data()), 4}, .data = typeAndData.subspan(4)};
  }

 private:
  std::span<const std::uint8_t> rest_;
};

bool isCritical(std::string_view type) { return (type[0] & 0x20) == 0; }

std::uint8_t paeth(int left, int up, int upLeft) {
  const int towardsUp = up - upLeft;
  const int towardsLeft = left - upLeft;
  const int fromLeft = std::abs(towardsUp);
  const int fromUp = std::abs(towardsLeft);
  const int fromUpLeft = std::abs(towardsUp + towardsLeft);
  if (fromLeft <= fromUp && fromLeft <= fromUpLeft) return static_cast<std::uint8_t>(left);
  return static_cast<std::uint8_t>(fromUp <= fromUpLeft ? up : upLeft);
}

/// Four bytes a pixel at once, the slowest of the filters: a pixel depends on the one before it.
void unpaethFourBytes(std::uint8_t* row, const std::uint8_t* up, std::size_t length) {
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const auto magnitude = [zero](__m128i value) { return _mm_max_epi16(value, _mm_sub_epi16(zero, value)); };
  const auto load = [zero](const std::uint8_t* pixel) {
    std::int32_t bytes = 0;
    std::memcpy(&bytes, pixel, sizeof bytes);
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(bytes), zero);
  };
  __m128i left = zero;
  __m128i upLeft = zero;
  for (std::size_t x = 0; x < length; x += 4) {
    const __m128i above = load(up + x);
    const __m128i towardsUp = _mm_sub_epi16(above, upLeft);
    const __m128i towardsLeft = _mm_sub_epi16(left, upLeft);
    const __m128i fromLeft = magnitude(towardsUp);
    const __m128i fromUp = magnitude(towardsLeft);
    const __m128i fromUpLeft = magnitude(_mm_add_epi16(towardsUp, towardsLeft));
    const __m128i nearest = _mm_min_epi16(fromUpLeft, _mm_min_epi16(fromLeft, fromUp));
    const __m128i takeLeft = _mm_cmpeq_epi16(nearest, fromLeft);
    const __m128i takeUp = _mm_andnot_si128(takeLeft, _mm_cmpeq_epi16(nearest, fromUp));
    const __m128i guess = _mm_or_si128(
        _mm_and_si128(takeLeft, left),
        _mm_andnot_si128(takeLeft, _mm_or_si128(_mm_and_si128(takeUp, above), _mm_andnot_si128(takeUp, upLeft))));
    left = _mm_and_si128(_mm_add_epi16(load(row + x), guess), _mm_set1_epi16(0xFF));
    const std::int32_t bytes = _mm_cvtsi128_si32(_mm_packus_epi16(left, left));
    std::memcpy(row + x, &bytes, sizeof bytes);
    upLeft = above;
  }
#else
  for (std::size_t x = 0; x < 4; ++x) row[x] += up[x];
  for (std::size_t x = 4; x < length; ++x) row[x] += paeth(row[x - 4], up[x], up[x - 4]);
#endif
}

/// Undoes a row's filter in place. `up` is the row above, already unfiltered, or null for the first.
bool unfilter(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* up, std::size_t length, std::size_t pixel) {
  switch (filter) {
    case kNone: return true;
    case kSub:
      for (std::size_t x = pixel; x < length; ++x) row[x] += row[x - pixel];
      return true;
    case kUp:
      if (up) {
        for (std::size_t x = 0; x < length; ++x) row[x] += up[x];
      }
      return true;
    case kAverage:
      if (!up) {
        for (std::size_t x = pixel; x < length; ++x) row[x] += row[x - pixel] >> 1;
        return true;
      }
      for (std::size_t x = 0; x < pixel; ++x) row[x] += up[x] >> 1;
      for (std::size_t x = pixel; x < length; ++x) row[x] += (row[x - pixel] + up[x]) >> 1;
      return true;
    case kPaeth:
      // With no row above, the guess is the pixel to the left.
      if (!up) return unfilter(kSub, row, up, length, pixel);
      if (pixel == 4) {
        unpaethFourBytes(row, up, length);
        return true;
      }
      for (std::size_t x = 0; x < pixel; ++x) row[x] += up[x];
      for (std::size_t x = pixel; x < length; ++x) row[x] += paeth(row[x - pixel], up[x], up[x - pixel]);
      return true;
    default: return false;
  }
}

// `kPixelFormat` holds blue, green, red and alpha in that order in memory, as a little-endian 32-bit value does; a PNG
// holds red, green, blue and alpha.
static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);

void toPixelFormat(std::span<const std::uint8_t> row, std::uint32_t* to) {
  for (std::size_t x = 0; x < row.size(); x += 4, ++to) {
    std::uint32_t value = 0;
    std::memcpy(&value, &row[x], sizeof value);
    *to = (value & 0xFF00FF00) | (value & 0xFF) << 16 | (value >> 16 & 0xFF);
  }
}

void opaqueToPixelFormat(std::span<const std::uint8_t> row, std::uint32_t* to) {
  for (std::size_t x = 0; x < row.size(); x += 3, ++to) {
    *to = 0xFF000000 | std::uint32_t{row[x]} << 16 | std::uint32_t{row[x + 1]} << 8 | row[x + 2];
  }
}

}  // namespace

OwnedSurface decodePlainPng(std::span<const std::uint8_t> file) {
  if (file.size() < kSignature.size() ||
      std::string_view(reinterpret_cast<const char*>(file.data()), kSignature.size()) != kSignature) {
    return {};
  }
  Chunks chunks(file.subspan(kSignature.size()));
  const std::optional<Chunk> header = chunks.next();
  if (!header || header->type != "IHDR" || header->data.size() != 13) return {};
  const std::uint32_t width = bigEndian(header->data.data());
  const std::uint32_t height = bigEndian(header->data.data() + 4);
  const std::uint8_t depth = header->data[8];
  const std::uint8_t colour = header->data[9];
  const bool interlaced = header->data[12] != 0;
  if (std::min(width, height) == 0 || std::max(width, height) > kLongestSide || depth != 8 ||
      (colour != kRgb && colour != kRgba) || interlaced) {
    return {};
  }

  // The image data may come in several chunks, one after the other.
  std::vector<std::uint8_t> compressed;
  bool imageDataEnded = false;
  for (;;) {
    const std::optional<Chunk> chunk = chunks.next();
    if (!chunk) return {};
    if (chunk->type == "IEND") break;
    if (chunk->type == "IDAT") {
      if (imageDataEnded) return {};
      compressed.insert(compressed.end(), chunk->data.begin(), chunk->data.end());
      continue;
    }
    imageDataEnded = !compressed.empty();
    // A transparent colour, or any chunk a decoder may not skip, is for the general decoder.
    if (chunk->type == "tRNS" || isCritical(chunk->type)) return {};
  }

  const std::size_t pixel = colour == kRgba ? 4 : 3;
  const std::size_t rowLength = pixel * width;
  const auto rows = std::make_unique_for_overwrite<std::uint8_t[]>((rowLength + 1) * height);
  const Decompressor decompressor(libdeflate_alloc_decompressor());
  if (!decompressor || libdeflate_zlib_decompress(decompressor.get(), compressed.data(), compressed.size(), rows.get(),
                                                  (rowLength + 1) * height, nullptr) != LIBDEFLATE_SUCCESS) {
    return {};
  }

  OwnedSurface surface = makeSurface(static_cast<int>(width), static_cast<int>(height));
  if (!surface) return surface;
  const std::uint8_t* up = nullptr;
  for (std::uint32_t y = 0; y < height; ++y) {
    std::uint8_t* row = rows.get() + y * (rowLength + 1);
    if (!unfilter(row[0], row + 1, up, rowLength, pixel)) return {};
    up = row + 1;
    auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                static_cast<std::ptrdiff_t>(y) * surface->pitch);
    if (pixel == 4) {
      toPixelFormat(std::span(up, rowLength), to);
    } else {
      opaqueToPixelFormat(std::span(up, rowLength), to);
    }
  }
  return surface;
}

}  // namespace tessaly

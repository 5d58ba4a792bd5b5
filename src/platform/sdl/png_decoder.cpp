#include "platform/sdl/png_decoder.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/png_format.h"
#include "platform/sdl/side_by_side.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tessaly {
namespace {

using namespace png;  // NOLINT(google-build-using-namespace): the format's own names.

// Larger pictures are not the game's, and their rows could outgrow memory.
constexpr std::uint32_t kLongestSide = 8192;

enum : std::uint8_t { kRgb = 2, kRgba = 6 };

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
    const std::uint32_t length = number(rest_.data());
    if (length > rest_.size() - 12) return std::nullopt;
    const std::span<const std::uint8_t> typeAndData = rest_.subspan(4, 4 + length);
    if (libdeflate_crc32(0, typeAndData.data(), typeAndData.size()) != number(typeAndData.data() + 4 + length)) {
      return std::nullopt;
    }
    rest_ = rest_.subspan(12 + length);
    return Chunk{.type = {reinterpret_cast<const char*>(typeAndData.data()), 4}, .data = typeAndData.subspan(4)};
  }

 private:
  std::span<const std::uint8_t> rest_;
};

bool isCritical(std::string_view type) { return (type[0] & 0x20) == 0; }

#if defined(__SSE2__)
/// Four bytes a pixel at once, the slowest of the filters: a pixel depends on the one before it.
void unpaethFourBytes(std::uint8_t* row, const std::uint8_t* up, std::size_t length) {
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
}
#endif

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
#if defined(__SSE2__)
      if (pixel == 4) {
        unpaethFourBytes(row, up, length);
        return true;
      }
#endif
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

struct Picture {
  std::uint32_t width;
  std::uint32_t height;
  std::size_t pixel;  ///< Bytes.
  std::size_t rowLength() const { return pixel * width; }
  /// With its filter's byte.
  std::size_t filteredLength() const { return rowLength() + 1; }
};

/// Unfilters the rows [`first`, `end`) where they lie in `rows`, each after its filter's byte, and puts them in
/// `surface`. Above the first is nothing. False where a filter is unknown.
bool unfilterInto(const Picture& picture, std::uint8_t* rows, std::uint32_t first, std::uint32_t end,
                  SDL_Surface& surface) {
  const std::uint8_t* up = nullptr;
  for (std::uint32_t y = first; y < end; ++y) {
    std::uint8_t* row = rows + y * picture.filteredLength();
    if (!unfilter(row[0], row + 1, up, picture.rowLength(), picture.pixel)) return false;
    up = row + 1;
    auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                                static_cast<std::ptrdiff_t>(y) * surface.pitch);
    if (picture.pixel == 4) {
      toPixelFormat(std::span(up, picture.rowLength()), to);
    } else {
      opaqueToPixelFormat(std::span(up, picture.rowLength()), to);
    }
  }
  return true;
}

/// Where a band's rows start, and where their data starts in the zlib stream.
struct Band {
  std::uint32_t firstRow;
  std::size_t start;
};

/// The bands that the table lists, after the first, which starts after the stream's header: none unless each starts
/// after the one before, within the picture and the stream.
std::vector<Band> bandsOf(std::span<const std::uint8_t> table, std::uint32_t height,
                          std::span<const std::uint8_t> stream) {
  constexpr std::size_t kHeader = 2;
  constexpr std::size_t kCheck = 4;
  // Deflate, with no dictionary set beforehand.
  if (table.empty() || table.size() % 8 != 0 || stream.size() < kHeader + kCheck || (stream[0] & 0x0F) != 8 ||
      (stream[1] & 0x20) != 0 || (stream[0] * 256 + stream[1]) % 31 != 0) {
    return {};
  }
  std::vector<Band> bands{{0, kHeader}};
  for (std::size_t at = 0; at < table.size(); at += 8) {
    const Band band{number(&table[at]), number(&table[at + 4])};
    if (band.firstRow <= bands.back().firstRow || band.firstRow >= height || band.start <= bands.back().start ||
        band.start >= stream.size() - kCheck) {
      return {};
    }
    bands.push_back(band);
  }
  return bands;
}

/// Inflates and unfilters the bands on several threads, a run of them each, and makes the surface meanwhile. Null
/// where the data does not bear out the bands, or fails its check.
OwnedSurface inflateBands(const Picture& picture, std::span<const std::uint8_t> stream, std::span<const Band> bands,
                          std::uint8_t* rows) {
  // A run of bands before another ends where the stream was flushed, at the edge of a byte; an empty last block there
  // makes it whole.
  constexpr std::array<std::uint8_t, 5> kLastBlock{0x01, 0x00, 0x00, 0xFF, 0xFF};
  const int runs = static_cast<int>(std::min<std::size_t>(kThreadsAPicture, bands.size()));
  const auto firstBand = [&](int run) { return bands[bands.size() * run / runs]; };
  const auto endRow = [&](int run) { return run + 1 == runs ? picture.height : firstBand(run + 1).firstRow; };
  std::vector<std::uint32_t> checks(runs);
  std::vector<std::size_t> lengths(runs);
  std::atomic<bool> whole = true;
  OwnedSurface surface;
  // The last is not a run: it clears the memory of the surface, which takes about as long as inflating does.
  sideBySide(runs + 1, [&](int run) {
    if (run == runs) {
      surface = makeSurface(static_cast<int>(picture.width), static_cast<int>(picture.height));
      return;
    }
    const Band first = firstBand(run);
    const bool last = run + 1 == runs;
    std::vector<std::uint8_t> data(
        stream.begin() + static_cast<std::ptrdiff_t>(first.start),
        last ? stream.end() - 4 : stream.begin() + static_cast<std::ptrdiff_t>(firstBand(run + 1).start));
    if (!last) data.insert(data.end(), kLastBlock.begin(), kLastBlock.end());
    std::uint8_t* out = rows + first.firstRow * picture.filteredLength();
    lengths[run] = (endRow(run) - first.firstRow) * picture.filteredLength();
    std::size_t taken = 0;
    const Decompressor decompressor(libdeflate_alloc_decompressor());
    // Nothing above a band's first row but in the picture's first.
    if (!decompressor ||
        libdeflate_deflate_decompress_ex(decompressor.get(), data.data(), data.size(), out, lengths[run], &taken,
                                         nullptr) != LIBDEFLATE_SUCCESS ||
        taken != data.size() || (first.firstRow > 0 && out[0] > kSub)) {
      whole = false;
      return;
    }
    checks[run] = libdeflate_adler32(1, out, lengths[run]);
  });
  uLong check = checks[0];
  for (int run = 1; run < runs; ++run) check = adler32_combine(check, checks[run], static_cast<z_off_t>(lengths[run]));
  if (!whole || !surface || check != number(stream.data() + stream.size() - 4)) return {};
  sideBySide(runs, [&](int run) {
    if (!unfilterInto(picture, rows, firstBand(run).firstRow, endRow(run), *surface)) whole = false;
  });
  return whole ? std::move(surface) : nullptr;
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
  const std::uint32_t width = number(header->data.data());
  const std::uint32_t height = number(header->data.data() + 4);
  const std::uint8_t depth = header->data[8];
  const std::uint8_t colour = header->data[9];
  const bool interlaced = header->data[12] != 0;
  if (std::min(width, height) == 0 || std::max(width, height) > kLongestSide || depth != 8 ||
      (colour != kRgb && colour != kRgba) || interlaced) {
    return {};
  }

  // The image data may come in several chunks, one after the other.
  std::vector<std::uint8_t> compressed;
  std::span<const std::uint8_t> bandTable;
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
    if (chunk->type == kBandsChunk) bandTable = chunk->data;
    // A transparent colour, or any chunk a decoder may not skip, is for the general decoder.
    if (chunk->type == "tRNS" || isCritical(chunk->type)) return {};
  }

  const Picture picture{.width = width, .height = height, .pixel = colour == kRgba ? 4u : 3u};
  const auto rows = std::make_unique_for_overwrite<std::uint8_t[]>(picture.filteredLength() * height);
  const std::vector<Band> bands = bandsOf(bandTable, height, compressed);
  if (bands.size() > 1) {
    if (OwnedSurface surface = inflateBands(picture, compressed, bands, rows.get())) return surface;
  }
  OwnedSurface surface = makeSurface(static_cast<int>(width), static_cast<int>(height));
  if (!surface) return surface;

  const Decompressor decompressor(libdeflate_alloc_decompressor());
  if (!decompressor ||
      libdeflate_zlib_decompress(decompressor.get(), compressed.data(), compressed.size(), rows.get(),
                                 picture.filteredLength() * height, nullptr) != LIBDEFLATE_SUCCESS ||
      !unfilterInto(picture, rows.get(), 0, height, *surface)) {
    return {};
  }
  return surface;
}

}  // namespace tessaly

#include "bake/picture/png_file.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "bake/files.h"
#include "platform/png_format.h"

namespace tessaly::bake {
namespace {

using namespace png;  // NOLINT(google-build-using-namespace): the format's own names.

constexpr std::array kEveryFilter{kNone, kSub, kUp, kAverage, kPaeth};
// A band's first row is filtered from nothing above it.
constexpr std::array kFiltersWithoutAbove{kNone, kSub};

void append32(std::string& to, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) to += static_cast<char>(value >> shift & 0xFF);
}

void appendChunk(std::string& to, std::string_view type, std::string_view data) {
  append32(to, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = to.size();
  to += type;
  to += data;
  append32(to, static_cast<std::uint32_t>(
                   crc32(0, reinterpret_cast<const Bytef*>(to.data() + start), static_cast<uInt>(to.size() - start))));
}

/// `row` filtered as `filter` says, after its filter's byte. The row above is all zeros where there is none.
void applyFilter(Filter filter, const std::vector<std::uint8_t>& row, const std::vector<std::uint8_t>& above, int pixel,
                 std::vector<std::uint8_t>& filtered) {
  filtered.resize(row.size() + 1);
  filtered[0] = filter;
  for (std::size_t x = 0; x < row.size(); ++x) {
    const int left = x >= static_cast<std::size_t>(pixel) ? row[x - pixel] : 0;
    const int upLeft = x >= static_cast<std::size_t>(pixel) ? above[x - pixel] : 0;
    int guess = 0;
    switch (filter) {
      case kNone: break;
      case kSub: guess = left; break;
      case kUp: guess = above[x]; break;
      case kAverage: guess = (left + above[x]) / 2; break;
      case kPaeth: guess = paeth(left, above[x], upLeft); break;
    }
    filtered[x + 1] = static_cast<std::uint8_t>(row[x] - guess);
  }
}

/// The usual measure of how well a filtered row compresses: the smaller the sum of its bytes taken as signed, the
/// better.
std::uint64_t costOf(const std::vector<std::uint8_t>& filtered) {
  std::uint64_t cost = 0;
  for (std::size_t x = 1; x < filtered.size(); ++x) cost += std::abs(static_cast<std::int8_t>(filtered[x]));
  return cost;
}

/// The row in the file's order, red, green, blue and alpha, with its colours no longer premultiplied.
void unpremultiply(std::span<const std::uint32_t> pixels, bool withAlpha, std::vector<std::uint8_t>& row) {
  row.clear();
  for (const std::uint32_t value : pixels) {
    const std::uint32_t alpha = value >> 24;
    const auto colour = [&](int shift) {
      const std::uint32_t premultiplied = value >> shift & 0xFF;
      return static_cast<std::uint8_t>(alpha == 0 ? 0 : (premultiplied * 255 + alpha / 2) / alpha);
    };
    row.insert(row.end(), {colour(16), colour(8), colour(0)});
    if (withAlpha) row.push_back(static_cast<std::uint8_t>(alpha));
  }
}

class Compressor {
 public:
  explicit Compressor(std::size_t bytesIn) {
    if (deflateInit(&stream_, Z_DEFAULT_COMPRESSION) != Z_OK) fail("zlib cannot start");
    // Each flush adds a few bytes to the most that the data could take.
    out_.resize(deflateBound(&stream_, static_cast<uLong>(bytesIn)) + bytesIn / 1024 + 64);
    stream_.next_out = reinterpret_cast<Bytef*>(out_.data());
    stream_.avail_out = static_cast<uInt>(out_.size());
  }
  ~Compressor() { deflateEnd(&stream_); }
  Compressor(const Compressor&) = delete;
  Compressor& operator=(const Compressor&) = delete;

  void add(const std::vector<std::uint8_t>& bytes, int flush = Z_NO_FLUSH) {
    stream_.next_in = const_cast<Bytef*>(bytes.data());
    stream_.avail_in = static_cast<uInt>(bytes.size());
    const int status = deflate(&stream_, flush);
    if (stream_.avail_in != 0 || stream_.avail_out == 0 || status != (flush == Z_FINISH ? Z_STREAM_END : Z_OK)) {
      fail("zlib cannot compress the picture");
    }
  }
  /// Flushed whole: what follows refers to nothing before it.
  std::uint32_t flushWhole() {
    add({}, Z_FULL_FLUSH);
    return static_cast<std::uint32_t>(stream_.total_out);
  }
  std::string finish() {
    add({}, Z_FINISH);
    out_.resize(stream_.total_out);
    return std::move(out_);
  }

 private:
  z_stream stream_{};
  std::string out_;
};

}  // namespace

std::string pngOf(std::span<const std::uint32_t> pixels, int width, int height, int stride) {
  const auto rowOf = [&](int y) { return pixels.subspan(static_cast<std::size_t>(y) * stride, width); };
  bool opaque = true;
  for (int y = 0; y < height && opaque; ++y) {
    opaque = std::ranges::all_of(rowOf(y), [](std::uint32_t value) { return value >> 24 == 0xFF; });
  }
  const int pixel = opaque ? 3 : 4;
  const std::int64_t area = std::int64_t{width} * height;
  const int bandRows =
      area >= 2 * kBandPixels ? static_cast<int>(std::max<std::int64_t>(1, kBandPixels / width)) : height;

  Compressor compressor((static_cast<std::size_t>(width) * pixel + 1) * height);
  std::string bands;
  std::vector<std::uint8_t> row;
  std::vector<std::uint8_t> above(static_cast<std::size_t>(width) * pixel);
  std::vector<std::uint8_t> filtered;
  std::vector<std::uint8_t> best;
  for (int y = 0; y < height; ++y) {
    const bool startsABand = y % bandRows == 0;
    if (startsABand && y > 0) {
      append32(bands, static_cast<std::uint32_t>(y));
      append32(bands, compressor.flushWhole());
    }
    unpremultiply(rowOf(y), !opaque, row);
    std::uint64_t lowest = UINT64_MAX;
    for (const Filter filter :
         startsABand ? std::span<const Filter>(kFiltersWithoutAbove) : std::span<const Filter>(kEveryFilter)) {
      applyFilter(filter, row, above, pixel, filtered);
      if (const std::uint64_t cost = costOf(filtered); cost < lowest) {
        lowest = cost;
        std::swap(best, filtered);
      }
    }
    compressor.add(best);
    std::swap(above, row);
  }

  std::string header;
  append32(header, static_cast<std::uint32_t>(width));
  append32(header, static_cast<std::uint32_t>(height));
  // 8 bits a channel, colour with or without alpha, the one compression, filtering and no interlacing.
  header += {8, static_cast<char>(opaque ? 2 : 6), 0, 0, 0};
  std::string png(kSignature);
  appendChunk(png, "IHDR", header);
  if (!bands.empty()) appendChunk(png, kBandsChunk, bands);
  appendChunk(png, "IDAT", compressor.finish());
  appendChunk(png, "IEND", "");
  return png;
}

}  // namespace tessaly::bake

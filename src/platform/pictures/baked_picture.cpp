#include "platform/pictures/baked_picture.h"

#include <zstd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <span>
#include <string_view>

namespace tessaly::picture {
namespace {

static_assert(std::endian::native == std::endian::little, "pixels and numbers are read as they lie in the file");

// The file: the signature, the header's numbers (32 bits each, lowest byte first), the inked box of each level, the
// length of the compressed pixels, 64 bits, and those: each texture's rows one after another.
constexpr std::string_view kSignature("TSLYPIC\x1A", 8);
// Width, height, levels and whether the picture is opaque.
constexpr std::size_t kHeaderNumbers = 4;
constexpr std::size_t kHeaderBytes = kSignature.size() + kHeaderNumbers * 4;
constexpr std::size_t kBoxBytes = 16;

/// `kPixelFormat`, whose rows need no padding.
struct Pixel {
  std::uint8_t b, g, r, a;
};

Pixel asPixel(std::uint32_t value) { return std::bit_cast<Pixel>(value); }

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
std::uint32_t mix(const std::array<Pixel, 4>& pixels) {
  unsigned b = 0, g = 0, r = 0, a = 0;
  for (const Pixel pixel : pixels) {
    b += pixel.b * pixel.a;
    g += pixel.g * pixel.a;
    r += pixel.r * pixel.a;
    a += pixel.a;
  }
  if (a == 0) return 0;
  // Rounded to the nearest; each sum is at most 255 times 1,020, plus 510.
  const auto mean = [inverse = kInverses[a], a](unsigned sum) {
    return static_cast<std::uint8_t>((std::uint64_t{sum} + a / 2) * inverse >> 32);
  };
  return std::bit_cast<std::uint32_t>(Pixel{mean(b), mean(g), mean(r), static_cast<std::uint8_t>((a + 2) / 4)});
}

/// As `mix`, quicker where the four are all opaque or all clear, as most are. Where opaque, each colour's sum of 255
/// times its values, plus 510, divided by 1,020 is its sum plus 2 divided by 4, which is worked out for two colours at
/// once, each in half of a 32-bit value.
std::uint32_t quickMix(std::uint32_t p, std::uint32_t q, std::uint32_t s, std::uint32_t t) {
  if ((p & q & s & t) >> 24 == 0xFF) {
    constexpr std::uint32_t kEvery2nd = 0x00FF00FF;
    const auto sum = [](std::uint32_t one, std::uint32_t two, std::uint32_t three, std::uint32_t four) {
      return ((one & kEvery2nd) + (two & kEvery2nd) + (three & kEvery2nd) + (four & kEvery2nd) + 0x00020002) >> 2 &
             kEvery2nd;
    };
    return sum(p, q, s, t) | sum(p >> 8, q >> 8, s >> 8, t >> 8) << 8 | 0xFF000000;
  }
  if ((p | q | s | t) >> 24 == 0) return 0;
  return mix({asPixel(p), asPixel(q), asPixel(s), asPixel(t)});
}

/// A half weighs each colour by its alpha, so the colours that bleeding gives clear pixels play no part in it.
Pixels halved(const Pixels& whole) {
  Pixels half((whole.width + 1) / 2, (whole.height + 1) / 2);
  const int w = whole.width;
  for (int y = 0; y < whole.height; y += 2) {
    const std::uint32_t* upper = whole.row(y);
    const std::uint32_t* lower = whole.row(std::min(y + 1, whole.height - 1));
    std::uint32_t* into = half.row(y / 2);
    for (int x = 0; x < w; x += 2) {
      const int next = std::min(x + 1, w - 1);
      *into++ = quickMix(upper[x], upper[next], lower[x], lower[next]);
    }
  }
  return half;
}

/// Filtering mixes in the colour of transparent pixels, which files leave black. Giving those beside a shape the
/// shape's colour keeps its edge from going dark. Stops half done once `stop` is asked for.
void bleedColors(Pixels& pixels, const std::stop_token& stop) {
  // Each clear pixel beside a shape takes the colour of the last of its neighbours, in reading order, that is not
  // clear: the neighbours go from the last to the first.
  static constexpr std::array<std::array<int, 2>, 8> kNeighbours{
      {{1, 1}, {0, 1}, {-1, 1}, {1, 0}, {-1, 0}, {1, -1}, {0, -1}, {-1, -1}}};
  const int w = pixels.width;
  const int h = pixels.height;
  // Of each column, whether its pixel is not clear, in the row above, the row and the row below.
  std::vector<std::uint8_t> inks(3 * static_cast<std::size_t>(w));
  std::array<std::uint8_t*, 3> rows{inks.data(), inks.data() + w, inks.data() + 2 * w};
  const auto inkOf = [&](int y, std::uint8_t* ink) {
    if (y < 0 || y >= h) return std::fill(ink, ink + w, 0);
    const std::uint32_t* row = pixels.row(y);
    for (int x = 0; x < w; ++x) ink[x] = row[x] >> 24 != 0;
  };
  for (int i = 0; i < 3; ++i) inkOf(i - 1, rows[i]);
  // Whether a column holds a pixel that is not clear in the row or beside it, with a clear column on either side.
  std::vector<std::uint8_t> inkedColumns(static_cast<std::size_t>(w) + 2);
  std::uint8_t* const inked = inkedColumns.data();
  for (int y = 0; y < h && !stop.stop_requested(); ++y) {
    if (y > 0) {
      std::ranges::rotate(rows, rows.begin() + 1);
      inkOf(y + 1, rows[2]);
    }
    for (int x = 0; x < w; ++x) inked[x + 1] = rows[0][x] | rows[1][x] | rows[2][x];
    std::uint32_t* row = pixels.row(y);
    for (int x = 0; x < w; ++x) {
      if (row[x] >> 24 != 0 || !(inked[x] | inked[x + 1] | inked[x + 2])) continue;
      for (const auto [dx, dy] : kNeighbours) {
        const int column = x + dx;
        const int line = y + dy;
        if (column < 0 || column >= w || line < 0 || line >= h) continue;
        const std::uint32_t neighbour = pixels.row(line)[column];
        if (neighbour >> 24 != 0) {
          row[x] = neighbour & 0x00FFFFFF;
          break;
        }
      }
    }
  }
}

Box inkedBox(const Pixels& pixels) {
  int left = pixels.width;
  int right = -1;
  int top = pixels.height;
  int bottom = -1;
  const auto inked = [](std::uint32_t value) { return value >> 24 != 0; };
  for (int y = 0; y < pixels.height; ++y) {
    const std::span<const std::uint32_t> row(pixels.row(y), pixels.width);
    const auto first = std::ranges::find_if(row, inked);
    if (first == row.end()) continue;
    const auto last = std::find_if(row.rbegin(), row.rend(), inked);
    left = std::min(left, static_cast<int>(first - row.begin()));
    right = std::max(right, static_cast<int>(row.rend() - last) - 1);
    top = std::min(top, y);
    bottom = y;
  }
  if (right < 0) return {};
  // Grown by one all round, within the picture.
  const int x = std::max(0, left - 1);
  const int y = std::max(0, top - 1);
  return {x, y, std::min(pixels.width, right + 2) - x, std::min(pixels.height, bottom + 2) - y};
}

std::vector<std::array<int, 2>> levelSizes(int width, int height) {
  std::vector<std::array<int, 2>> sizes{{width, height}};
  while (sizes.size() < kLevels) sizes.push_back({(sizes.back()[0] + 1) / 2, (sizes.back()[1] + 1) / 2});
  return sizes;
}

/// Where each level lies, and the sizes of the textures. A small picture has its halves in a column beside it, each
/// with a pixel of its edges around it.
struct Layout {
  std::vector<Level> levels;
  std::vector<std::array<int, 2>> textures;
};

Layout layOut(int width, int height) {
  const auto sizes = levelSizes(width, height);
  Layout layout;
  if (std::max(width, height) > kLongestSideSharingATexture) {
    for (const auto [w, h] : sizes) {
      layout.levels.push_back({.texture = static_cast<int>(layout.textures.size()), .at = {0, 0, w, h}});
      layout.textures.push_back({w, h});
    }
    return layout;
  }
  layout.levels.push_back({.at = {1, 1, width, height}});
  int below = 0;
  for (std::size_t i = 1; i < sizes.size(); ++i) {
    layout.levels.push_back({.at = {width + 3, below + 1, sizes[i][0], sizes[i][1]}});
    below += sizes[i][1] + 2;
  }
  layout.textures.push_back({width + 2 + sizes[1][0] + 2, std::max(height + 2, below)});
  return layout;
}

/// Copies `level` into `into` at `at`, and its edges once more around it: drawn from there, it is filtered as a
/// texture of its own, whose edges reach on.
void copyWithEdges(const Pixels& level, Pixels& into, const Box& at) {
  for (int y = -1; y <= level.height; ++y) {
    const std::uint32_t* from = level.row(std::clamp(y, 0, level.height - 1));
    std::uint32_t* to = into.row(at.y + y) + at.x;
    for (int x = -1; x <= level.width; ++x) to[x] = from[std::clamp(x, 0, level.width - 1)];
  }
}

void put32(std::string& to, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) to += static_cast<char>(value >> shift & 0xFF);
}

std::uint32_t get32(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
         std::uint32_t{bytes[3]} << 24;
}

bool readExactly(std::FILE& file, std::span<std::uint8_t> into) {
  return std::fread(into.data(), 1, into.size(), &file) == into.size();
}

/// The header and the levels' boxes, checked: each box lies within its level.
struct Read {
  BakedHeader header;
  bool opaque = false;
  Layout layout;
  std::uint64_t compressed = 0;
};

std::optional<Read> readHead(std::FILE& file) {
  std::array<std::uint8_t, kHeaderBytes> head{};
  if (std::fseek(&file, 0, SEEK_SET) != 0 || !readExactly(file, head) ||
      std::string_view(reinterpret_cast<const char*>(head.data()), kSignature.size()) != kSignature) {
    return std::nullopt;
  }
  const std::uint8_t* numbers = head.data() + kSignature.size();
  const std::uint32_t width = get32(numbers);
  const std::uint32_t height = get32(numbers + 4);
  const std::uint32_t levels = get32(numbers + 8);
  const std::uint32_t opaque = get32(numbers + 12);
  if (width < 1 || height < 1 || width > kLongestSide || height > kLongestSide || levels != kLevels || opaque > 1) {
    return std::nullopt;
  }
  Read read{.header = {static_cast<int>(width), static_cast<int>(height)},
            .opaque = opaque == 1,
            .layout = layOut(static_cast<int>(width), static_cast<int>(height))};
  for (Level& level : read.layout.levels) {
    std::array<std::uint8_t, kBoxBytes> box{};
    if (!readExactly(file, box)) return std::nullopt;
    const std::array<std::uint32_t, 4> sides{get32(box.data()), get32(box.data() + 4), get32(box.data() + 8),
                                             get32(box.data() + 12)};
    // Both within the level, and added without overflowing.
    if (sides[0] > static_cast<std::uint32_t>(level.at.w) || sides[2] > level.at.w - sides[0] ||
        sides[1] > static_cast<std::uint32_t>(level.at.h) || sides[3] > level.at.h - sides[1]) {
      return std::nullopt;
    }
    level.inked = {static_cast<int>(sides[0]), static_cast<int>(sides[1]), static_cast<int>(sides[2]),
                   static_cast<int>(sides[3])};
  }
  std::array<std::uint8_t, 8> length{};
  if (!readExactly(file, length)) return std::nullopt;
  read.compressed = get32(length.data()) | std::uint64_t{get32(length.data() + 4)} << 32;
  const long start = std::ftell(&file);
  if (start < 0 || std::fseek(&file, 0, SEEK_END) != 0) return std::nullopt;
  const long end = std::ftell(&file);
  if (end < start || static_cast<std::uint64_t>(end - start) != read.compressed ||
      std::fseek(&file, start, SEEK_SET) != 0) {
    return std::nullopt;
  }
  return read;
}

using Decompressor = std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)>;

/// Fills `textures` from the stream, which must end exactly where they do.
bool decompress(std::FILE& file, std::uint64_t compressed, std::span<Pixels> textures, const std::stop_token& stop) {
  const Decompressor stream(ZSTD_createDCtx(), ZSTD_freeDCtx);
  if (!stream || ZSTD_isError(ZSTD_DCtx_setParameter(stream.get(), ZSTD_d_windowLogMax, kLargestWindowLog))) {
    return false;
  }
  std::vector<std::uint8_t> block(kBytesARead);
  ZSTD_inBuffer in{block.data(), 0, 0};
  std::size_t texture = 0;
  ZSTD_outBuffer out{};
  if (!textures.empty()) out = {textures.front().values.get(), textures.front().bytes(), 0};
  std::uint64_t left = compressed;
  while (true) {
    if (stop.stop_requested()) return false;
    if (in.pos == in.size && left > 0) {
      const std::size_t size = static_cast<std::size_t>(std::min<std::uint64_t>(left, block.size()));
      if (!readExactly(file, {block.data(), size})) return false;
      in = {block.data(), size, 0};
      left -= size;
    }
    while (out.pos == out.size && texture + 1 < textures.size()) {
      ++texture;
      out = {textures[texture].values.get(), textures[texture].bytes(), 0};
    }
    // Once all pixels are in, one byte more must not come.
    std::uint8_t spare = 0;
    ZSTD_outBuffer beyond{&spare, 1, 0};
    ZSTD_outBuffer& into = out.pos == out.size ? beyond : out;
    const std::size_t read = in.pos;
    const std::size_t written = into.pos;
    const std::size_t status = ZSTD_decompressStream(stream.get(), &into, &in);
    if (ZSTD_isError(status) || beyond.pos > 0) return false;
    if (status == 0) break;
    // Cut short: there is nothing more to read, and nothing more comes out.
    if (left == 0 && in.pos == in.size && in.pos == read && into.pos == written) return false;
  }
  return texture + 1 >= textures.size() && out.pos == out.size && in.pos == in.size && left == 0;
}

}  // namespace

std::vector<std::array<int, 2>> textureSidesOf(int width, int height) { return layOut(width, height).textures; }

Strips stripsOf(int width, int height) {
  if (std::int64_t{width} * height <= kMostPixelsATexture) return {.rows = height, .count = 1, .height = height};
  // With a row shared at each end: no strip is larger than the limit.
  const int rows = std::max(1, kMostPixelsATexture / std::max(1, width) - 2);
  return {.rows = rows, .count = (height + rows - 1) / rows, .height = height};
}

std::array<int, 2> Strips::held(int k) const {
  if (count == 1) return {0, height};
  const int first = std::max(0, k * rows - 1);
  return {first, std::min(height, (k + 1) * rows + 1) - first};
}

std::optional<int> Strips::holding(int first, int end) const {
  if (count == 1) return 0;
  const int k = std::clamp(first / std::max(1, rows), 0, count - 1);
  if (end > (k + 1) * rows && k + 1 < count) return std::nullopt;
  return k;
}

Pixels::Pixels(int width, int height)
    : width(width),
      height(height),
      values(std::make_unique_for_overwrite<std::uint32_t[]>(static_cast<std::size_t>(width) * height)) {}

Levels levelsOf(Pixels picture, const std::stop_token& stop) {
  Levels made;
  made.opaque = std::all_of(picture.values.get(), picture.values.get() + picture.bytes() / 4,
                            [](std::uint32_t value) { return value >> 24 == 0xFF; });
  std::vector<Pixels> levels;
  levels.push_back(std::move(picture));
  while (levels.size() < kLevels && !stop.stop_requested()) levels.push_back(halved(levels.back()));
  Layout layout = layOut(levels.front().width, levels.front().height);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (!made.opaque) bleedColors(levels[i], stop);
    if (stop.stop_requested()) return {};
    layout.levels[i].inked = made.opaque ? Box{0, 0, levels[i].width, levels[i].height} : inkedBox(levels[i]);
  }
  made.levels = std::move(layout.levels);
  if (layout.textures.size() == levels.size()) {
    made.textures = std::move(levels);
    return made;
  }
  Pixels all(layout.textures.front()[0], layout.textures.front()[1]);
  std::fill(all.values.get(), all.values.get() + all.bytes() / 4, 0);
  for (std::size_t i = 0; i < levels.size(); ++i) copyWithEdges(levels[i], all, made.levels[i].at);
  made.textures.push_back(std::move(all));
  return made;
}

std::string bakedFileOf(const Levels& levels, int effort) {
  std::string raw;
  for (const Pixels& texture : levels.textures) {
    raw.append(reinterpret_cast<const char*>(texture.values.get()), texture.bytes());
  }
  std::string compressed(ZSTD_compressBound(raw.size()), '\0');
  const std::size_t size = ZSTD_compress(compressed.data(), compressed.size(), raw.data(), raw.size(), effort);
  if (ZSTD_isError(size)) return {};
  compressed.resize(size);

  std::string file(kSignature);
  const Box& whole = levels.levels.front().at;
  for (const int number : {whole.w, whole.h, static_cast<int>(levels.levels.size()), levels.opaque ? 1 : 0}) {
    put32(file, static_cast<std::uint32_t>(number));
  }
  for (const Level& level : levels.levels) {
    for (const int side : {level.inked.x, level.inked.y, level.inked.w, level.inked.h}) {
      put32(file, static_cast<std::uint32_t>(side));
    }
  }
  put32(file, static_cast<std::uint32_t>(compressed.size()));
  put32(file, static_cast<std::uint32_t>(compressed.size() >> 32));
  return file + compressed;
}

bool looksBaked(std::FILE& file) {
  std::array<std::uint8_t, kSignature.size()> start{};
  return std::fseek(&file, 0, SEEK_SET) == 0 && readExactly(file, start) &&
         std::string_view(reinterpret_cast<const char*>(start.data()), start.size()) == kSignature;
}

std::optional<BakedHeader> readBakedHeader(std::FILE& file) {
  const std::optional<Read> read = readHead(file);
  return read ? std::optional(read->header) : std::nullopt;
}

Levels readBaked(std::FILE& file, const std::stop_token& stop) {
  try {
    std::optional<Read> read = readHead(file);
    if (!read) return {};
    Levels levels{.levels = std::move(read->layout.levels), .opaque = read->opaque};
    for (const auto [width, height] : read->layout.textures) levels.textures.emplace_back(width, height);
    if (!decompress(file, read->compressed, levels.textures, stop)) return {};
    return levels;
  } catch (...) {  // Memory: the picture is not shown, and the game goes on.
    return {};
  }
}

}  // namespace tessaly::picture

#include "platform/pictures/baked_file.h"

#include <zstd.h>

#include <algorithm>
#include <array>
#include <bit>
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

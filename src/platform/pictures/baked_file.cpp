#include "platform/pictures/baked_file.h"

#include <fmt/format.h>
#include <zstd.h>
#include <zstd_errors.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace tessaly::picture {
namespace {

static_assert(std::endian::native == std::endian::little, "pixels and numbers are read as they lie in the file");

// The file: the signature and its version, the header's numbers (32 bits each, lowest byte first), the inked box of
// each level, the length of the compressed stream, 64 bits, and that stream: one frame that holds the header and the
// boxes again, then each texture's rows one after another, and ends with the checksum of all it holds. A flipped byte
// of the pixels fails the checksum, and one of the header fails the match with its copy.
constexpr std::string_view kSignature("TSLYPIC", 7);
constexpr char kVersion = 2;
// Width, height, levels and whether the picture is opaque.
constexpr std::size_t kHeaderNumbers = 4;
constexpr std::size_t kHeaderBytes = kSignature.size() + 1 + kHeaderNumbers * 4;
constexpr std::size_t kBoxBytes = 16;
constexpr std::size_t kHeadBytes = kHeaderBytes + kLevels * kBoxBytes;
// Where a zstd frame keeps its magic number, and the bit of its header that says the frame ends with a checksum.
constexpr std::uint32_t kFrameMagic = 0xFD2FB528;
constexpr std::uint8_t kHasChecksum = 1 << 2;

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
  std::array<std::uint8_t, kHeadBytes> head{};
  std::uint64_t compressed = 0;
};

constexpr auto kNotSound = "has a baked header that is not sound";

OrRefusal<Read> readHead(std::FILE& file, std::int64_t fileLength) {
  Read read;
  const std::uint8_t* header = read.head.data();
  if (std::fseek(&file, 0, SEEK_SET) != 0 || !readExactly(file, {read.head.data(), kHeaderBytes})) {
    return {.refusal = "is cut short"};
  }
  if (std::string_view(reinterpret_cast<const char*>(header), kSignature.size()) != kSignature) {
    return {.refusal = "is not a baked picture"};
  }
  // The first form ended its signature with this byte, and held no checksum.
  if (const auto version = static_cast<char>(header[kSignature.size()]); version != kVersion) {
    return {.refusal = version == '\x1A' ? "was baked in an older form: bake it again"
                                         : "was baked in a form that the game does not read"};
  }
  const std::uint8_t* numbers = header + kSignature.size() + 1;
  const std::uint32_t width = get32(numbers);
  const std::uint32_t height = get32(numbers + 4);
  const std::uint32_t levels = get32(numbers + 8);
  const std::uint32_t opaque = get32(numbers + 12);
  if (width < 1 || height < 1 || width > kLongestSide || height > kLongestSide || levels != kLevels || opaque > 1) {
    return {.refusal = kNotSound};
  }
  read.header = {static_cast<int>(width), static_cast<int>(height)};
  read.opaque = opaque == 1;
  read.layout = layOut(static_cast<int>(width), static_cast<int>(height));
  std::uint8_t* boxes = read.head.data() + kHeaderBytes;
  for (Level& level : read.layout.levels) {
    if (!readExactly(file, {boxes, kBoxBytes})) return {.refusal = "is cut short"};
    const std::array<std::uint32_t, 4> sides{get32(boxes), get32(boxes + 4), get32(boxes + 8), get32(boxes + 12)};
    boxes += kBoxBytes;
    // Both within the level, and added without overflowing.
    if (sides[0] > static_cast<std::uint32_t>(level.at.w) || sides[2] > level.at.w - sides[0] ||
        sides[1] > static_cast<std::uint32_t>(level.at.h) || sides[3] > level.at.h - sides[1]) {
      return {.refusal = kNotSound};
    }
    level.inked = {static_cast<int>(sides[0]), static_cast<int>(sides[1]), static_cast<int>(sides[2]),
                   static_cast<int>(sides[3])};
  }
  std::array<std::uint8_t, 8> length{};
  if (!readExactly(file, length)) return {.refusal = "is cut short"};
  read.compressed = get32(length.data()) | std::uint64_t{get32(length.data() + 4)} << 32;
  constexpr auto kStart = static_cast<std::int64_t>(kHeadBytes + 8);
  const auto left = static_cast<std::uint64_t>(std::max<std::int64_t>(fileLength - kStart, 0));
  if (left < read.compressed) return {.refusal = "is cut short"};
  if (left > read.compressed) return {.refusal = "has bytes after its end"};
  return {.value = std::move(read)};
}

using Decompressor = std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)>;

/// Fills `outputs` from the stream, which must be one frame with a checksum that ends exactly where they do. No
/// refusal once `stop` is asked for.
std::string decompress(std::FILE& file, std::uint64_t compressed, std::span<const std::span<std::uint8_t>> outputs,
                       const std::stop_token& stop) {
  const Decompressor stream(ZSTD_createDCtx(), ZSTD_freeDCtx);
  if (!stream || ZSTD_isError(ZSTD_DCtx_setParameter(stream.get(), ZSTD_d_windowLogMax, kLargestWindowLog))) {
    return "cannot be decompressed: no memory for it";
  }
  std::vector<std::uint8_t> block(kBytesARead);
  ZSTD_inBuffer in{block.data(), 0, 0};
  std::size_t output = 0;
  ZSTD_outBuffer out{};
  if (!outputs.empty()) out = {outputs.front().data(), outputs.front().size(), 0};
  std::uint64_t left = compressed;
  bool first = true;
  while (true) {
    if (stop.stop_requested()) return {};
    if (in.pos == in.size && left > 0) {
      const std::size_t size = static_cast<std::size_t>(std::min<std::uint64_t>(left, block.size()));
      if (!readExactly(file, {block.data(), size})) return "cannot be read to its end";
      in = {block.data(), size, 0};
      left -= size;
      // Without its checksum, a frame would be taken on trust.
      if (std::exchange(first, false) &&
          (size < 5 || get32(block.data()) != kFrameMagic || !(block[4] & kHasChecksum))) {
        return "carries no checksum of its pixels";
      }
    }
    while (out.pos == out.size && output + 1 < outputs.size()) {
      ++output;
      out = {outputs[output].data(), outputs[output].size(), 0};
    }
    // Once all pixels are in, one byte more must not come.
    std::uint8_t spare = 0;
    ZSTD_outBuffer beyond{&spare, 1, 0};
    ZSTD_outBuffer& into = out.pos == out.size ? beyond : out;
    const std::size_t read = in.pos;
    const std::size_t written = into.pos;
    const std::size_t status = ZSTD_decompressStream(stream.get(), &into, &in);
    if (ZSTD_isError(status)) {
      return ZSTD_getErrorCode(status) == ZSTD_error_checksum_wrong
                 ? "does not match its checksum"
                 : fmt::format("has damaged pixels: {}", ZSTD_getErrorName(status));
    }
    if (beyond.pos > 0) return "holds more pixels than its header says";
    if (status == 0) break;
    // Cut short: there is nothing more to read, and nothing more comes out.
    if (left == 0 && in.pos == in.size && in.pos == read && into.pos == written)
      return "holds fewer pixels than its header says";
  }
  if (output + 1 < outputs.size() || out.pos != out.size) return "holds fewer pixels than its header says";
  if (in.pos != in.size || left != 0) return "has bytes after its pixels";
  return {};
}

}  // namespace

std::string bakedFileOf(const Levels& levels, int effort) {
  std::string head(kSignature);
  head += kVersion;
  const Box& whole = levels.levels.front().at;
  for (const int number : {whole.w, whole.h, static_cast<int>(levels.levels.size()), levels.opaque ? 1 : 0}) {
    put32(head, static_cast<std::uint32_t>(number));
  }
  for (const Level& level : levels.levels) {
    for (const int side : {level.inked.x, level.inked.y, level.inked.w, level.inked.h}) {
      put32(head, static_cast<std::uint32_t>(side));
    }
  }
  std::string raw = head;
  for (const Pixels& texture : levels.textures) {
    raw.append(reinterpret_cast<const char*>(texture.values.get()), texture.bytes());
  }
  const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> compressor(ZSTD_createCCtx(), ZSTD_freeCCtx);
  if (!compressor || ZSTD_isError(ZSTD_CCtx_setParameter(compressor.get(), ZSTD_c_compressionLevel, effort)) ||
      ZSTD_isError(ZSTD_CCtx_setParameter(compressor.get(), ZSTD_c_checksumFlag, 1))) {
    return {};
  }
  std::string compressed(ZSTD_compressBound(raw.size()), '\0');
  const std::size_t size =
      ZSTD_compress2(compressor.get(), compressed.data(), compressed.size(), raw.data(), raw.size());
  if (ZSTD_isError(size)) return {};
  compressed.resize(size);

  put32(head, static_cast<std::uint32_t>(compressed.size()));
  put32(head, static_cast<std::uint32_t>(compressed.size() >> 32));
  return head + compressed;
}

bool looksBaked(std::FILE& file) {
  std::array<std::uint8_t, kSignature.size()> start{};
  return std::fseek(&file, 0, SEEK_SET) == 0 && readExactly(file, start) &&
         std::string_view(reinterpret_cast<const char*>(start.data()), start.size()) == kSignature;
}

OrRefusal<BakedHeader> readBakedHeader(std::FILE& file, std::int64_t fileLength) {
  OrRefusal<Read> read = readHead(file, fileLength);
  if (!read.value) return {.refusal = std::move(read.refusal)};
  return {.value = read.value->header};
}

OrRefusal<Levels> readBaked(std::FILE& file, std::int64_t fileLength, const std::stop_token& stop) {
  try {
    OrRefusal<Read> head = readHead(file, fileLength);
    if (!head.value) return {.refusal = std::move(head.refusal)};
    Read& read = *head.value;
    Levels levels{.levels = std::move(read.layout.levels), .opaque = read.opaque};
    for (const auto [width, height] : read.layout.textures) levels.textures.emplace_back(width, height);
    std::array<std::uint8_t, kHeadBytes> copy{};
    std::vector<std::span<std::uint8_t>> outputs{copy};
    for (Pixels& texture : levels.textures) {
      outputs.emplace_back(reinterpret_cast<std::uint8_t*>(texture.values.get()), texture.bytes());
    }
    std::string refusal = decompress(file, read.compressed, outputs, stop);
    if (!refusal.empty() || stop.stop_requested()) return {.refusal = std::move(refusal)};
    if (copy != read.head) return {.refusal = "does not match its checksum"};
    return {.value = std::move(levels)};
  } catch (...) {  // Memory: the picture is not shown, and the game goes on.
    return {.refusal = "needs more memory than there is"};
  }
}

std::string sideTableFileOf(const SideTable& table) {
  std::string text;
  for (const auto& [name, sides] : table) text += fmt::format("{} {} {}\n", sides.width, sides.height, name);
  return text;
}

SideTable sideTableOf(std::string_view text) {
  SideTable table;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string line(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
    int width = 0;
    int height = 0;
    int nameAt = 0;
    if (std::sscanf(line.c_str(), "%d %d %n", &width, &height, &nameAt) == 2 && nameAt > 0 &&
        static_cast<std::size_t>(nameAt) < line.size() && width >= 1 && height >= 1 && width <= kLongestSide &&
        height <= kLongestSide) {
      table[line.substr(static_cast<std::size_t>(nameAt))] = {width, height};
    }
  }
  return table;
}

}  // namespace tessaly::picture

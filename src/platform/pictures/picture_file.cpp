#include "platform/pictures/picture_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>
// clang-format off
#include <cstdio>  // Before libjpeg, which needs it.
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <algorithm>
#include <array>
#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string_view>

#include "platform/pictures/baked_file.h"
#include "platform/pictures/limits.h"
#include "platform/sdl_handles.h"

namespace tessaly {
namespace {

using File = Owned<std::FILE, std::fclose>;
using picture::OrRefusal;

/// A file opened once, known to be a regular file: a FIFO, a device or a folder under a picture's name would block a
/// read, or never end it.
struct Opened {
  File file;
  std::int64_t length = 0;
  std::string refusal;
};

Opened open(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) {
    return {.refusal = errno == ENOENT ? "is missing" : fmt::format("cannot be opened: {}", std::strerror(errno))};
  }
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    return {.refusal = "is not a regular file"};
  }
  std::FILE* file = fdopen(descriptor, "rb");
  if (!file) {
    ::close(descriptor);
    return {.refusal = "cannot be opened: no memory for it"};
  }
  return {.file = File(file), .length = status.st_size};
}

/// The baked pictures' sides in `folder`, read once for the run of the game.
const picture::SideTable& bakedSidesIn(const std::filesystem::path& folder) {
  static std::mutex mutex;
  static std::map<std::filesystem::path, picture::SideTable> byFolder;
  const std::scoped_lock lock(mutex);
  const auto [known, isNew] = byFolder.try_emplace(folder);
  if (!isNew) return known->second;
  const Opened table = open(folder / picture::kSideTableName);
  if (table.file && table.length <= picture::kMostSideTableBytes) {
    std::string text(static_cast<std::size_t>(table.length), '\0');
    text.resize(std::fread(text.data(), 1, text.size(), table.file.get()));
    known->second = picture::sideTableOf(text);
  }
  return known->second;
}

/// What a file under a name may hold: no more pixels than the game would ever draw of its picture.
struct Bound {
  std::optional<Size> baked;
  std::int64_t mostPixels = 0;
};

Bound boundOf(const std::string& path) {
  const std::filesystem::path name(path);
  const picture::SideTable& table = bakedSidesIn(name.parent_path());
  const auto baked = table.find(name.filename().string());
  if (baked == table.end()) return {.mostPixels = picture::kMostPixelsUnbaked};
  const std::int64_t pixels = std::int64_t{baked->second.width} * baked->second.height;
  return {.baked = Size{static_cast<float>(baked->second.width), static_cast<float>(baked->second.height)},
          .mostPixels = pixels * picture::kMostTimesTheBakedPixels};
}

std::int64_t mostFileBytes(std::int64_t pixels) {
  return pixels * picture::kMostFileBytesAPixel + picture::kMostFileBytesBesidesPixels;
}

std::string sides(Size size) { return fmt::format("{}×{}", size.width, size.height); }

enum class Format { Baked, Png, Jpeg };

/// What the decoder of its format will make of a file.
struct Header {
  Format format;
  Size size;
};

/// Sides that the game reads, in no more pixels than the bound: the file is refused before anything else is read.
OrRefusal<Size> checkedSize(std::uint32_t width, std::uint32_t height, std::int64_t fileLength, const Bound& bound) {
  if (std::min(width, height) == 0) return {.refusal = "claims a picture without pixels"};
  const Size size{static_cast<float>(width), static_cast<float>(height)};
  const std::int64_t pixels = std::int64_t{width} * height;
  if (std::max(width, height) > static_cast<std::uint32_t>(picture::kLongestSide) || pixels > bound.mostPixels) {
    return {.refusal = fmt::format("is too large for its picture: it claims {} pixels, of at most {}", sides(size),
                                   bound.mostPixels)};
  }
  if (fileLength > mostFileBytes(pixels)) {
    return {.refusal = fmt::format("is too large for its picture: {} bytes for {} pixels, of at most {}", fileLength,
                                   sides(size), mostFileBytes(pixels))};
  }
  return {.value = size};
}

std::uint32_t bigEndian(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

/// Whether libpng takes the header chunk's fields: depths that its colour type has, the one compression and filtering,
/// and interlacing or none.
bool isSoundPngHeader(const std::array<std::uint8_t, 13>& header) {
  const int depth = header[8];
  const int colour = header[9];
  const auto depthIsOneOf = [depth](std::initializer_list<int> depths) {
    return std::ranges::count(depths, depth) > 0;
  };
  const bool depthFits = colour == 0                                 ? depthIsOneOf({1, 2, 4, 8, 16})
                         : colour == 3                               ? depthIsOneOf({1, 2, 4, 8})
                         : colour == 2 || colour == 4 || colour == 6 ? depthIsOneOf({8, 16})
                                                                     : false;
  return depthFits && header[10] == 0 && header[11] == 0 && header[12] <= 1;
}

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

/// Walks the chunks: the header first, each one whole and named in letters, up to the last, which has no data. The size
/// is the header's, and bounds the file before the rest is walked. A decoder handed a file that is not whole may read
/// on for ever.
OrRefusal<Size> readPngSize(std::FILE& file, std::int64_t fileLength, const Bound& bound) {
  constexpr std::uint32_t kLongestChunk = 0x7FFFFFFF;
  std::optional<Size> size;
  int chunks = 0;
  for (std::int64_t at = kPngSignature.size(); at < fileLength;) {
    if (++chunks > picture::kMostPngChunks) return {.refusal = "has more chunks than any picture needs"};
    std::array<std::uint8_t, 8> chunk{};
    if (fseeko(&file, at, SEEK_SET) != 0 || std::fread(chunk.data(), 1, chunk.size(), &file) != chunk.size()) {
      return {.refusal = "is cut short"};
    }
    const std::uint32_t length = bigEndian(chunk.data());
    const std::string_view type(reinterpret_cast<const char*>(chunk.data() + 4), 4);
    if (!std::ranges::all_of(type, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); })) {
      return {.refusal = "has a chunk whose name is not letters"};
    }
    // Its length, type, data and check.
    if (length > kLongestChunk || at + 12 + length > fileLength) return {.refusal = "is cut short"};
    if (size.has_value() == (type == "IHDR")) return {.refusal = "does not begin with its header chunk, once"};
    if (type == "IHDR") {
      std::array<std::uint8_t, 13> header{};
      if (length != header.size() || std::fread(header.data(), 1, header.size(), &file) != header.size() ||
          !isSoundPngHeader(header)) {
        return {.refusal = "has a header chunk that the game does not read"};
      }
      OrRefusal<Size> checked = checkedSize(bigEndian(header.data()), bigEndian(header.data() + 4), fileLength, bound);
      if (!checked.value) return checked;
      size = checked.value;
    }
    if (type == "IEND")
      return length == 0 ? OrRefusal<Size>{.value = size} : OrRefusal<Size>{.refusal = "is cut short"};
    at += 12 + std::int64_t{length};
  }
  return {.refusal = "is cut short"};
}

/// libjpeg reading the one open file, a block at a time, which it may skip over without reading. Its end before the
/// image's is the end of the decode, as is a stop; what the decoder would say is kept, in place of its lines on the
/// standard error.
struct JpegReading : jpeg_source_mgr {
  JpegReading(std::FILE& from, const std::stop_token& until) : file(&from), stop(until) {
    next_input_byte = nullptr;
    bytes_in_buffer = 0;
    init_source = [](j_decompress_ptr) {};
    fill_input_buffer = fill;
    skip_input_data = skip;
    resync_to_restart = jpeg_resync_to_restart;
    term_source = [](j_decompress_ptr) {};
  }

  static JpegReading& of(j_common_ptr reader) {
    return *static_cast<JpegReading*>(reinterpret_cast<j_decompress_ptr>(reader)->src);
  }
  [[noreturn]] static void end(j_common_ptr reader, std::string why) {
    JpegReading& self = of(reader);
    if (self.refusal.empty()) self.refusal = std::move(why);
    std::longjmp(self.exit, 1);
  }
  static boolean fill(j_decompress_ptr reader) {
    JpegReading& self = *static_cast<JpegReading*>(reader->src);
    if (self.stop.stop_requested()) end(reinterpret_cast<j_common_ptr>(reader), {});
    const std::size_t read = std::fread(self.block.data(), 1, self.block.size(), self.file);
    if (read == 0) end(reinterpret_cast<j_common_ptr>(reader), "is cut short");
    self.next_input_byte = self.block.data();
    self.bytes_in_buffer = read;
    return TRUE;
  }
  static void skip(j_decompress_ptr reader, long count) {
    JpegReading& self = *static_cast<JpegReading*>(reader->src);
    if (count <= 0) return;
    if (static_cast<std::size_t>(count) <= self.bytes_in_buffer) {
      self.next_input_byte += count;
      self.bytes_in_buffer -= static_cast<std::size_t>(count);
      return;
    }
    const auto beyond = static_cast<off_t>(static_cast<std::size_t>(count) - self.bytes_in_buffer);
    self.bytes_in_buffer = 0;
    if (fseeko(self.file, beyond, SEEK_CUR) != 0) end(reinterpret_cast<j_common_ptr>(reader), "is cut short");
  }
  static void message(j_common_ptr reader, std::string_view what) {
    std::array<char, JMSG_LENGTH_MAX> text{};
    reader->err->format_message(reader, text.data());
    end(reader, fmt::format("{}: {}", what, text.data()));
  }

  std::FILE* file;
  std::stop_token stop;
  std::array<JOCTET, picture::kBytesARead> block{};
  jpeg_error_mgr errors{};
  std::jmp_buf exit{};
  std::string refusal;
};

/// A decompressor reading `reading`, whose errors and warnings end the decode: a warning says that data are damaged or
/// missing, but for bytes between segments, which take nothing from the picture.
void prepare(jpeg_decompress_struct& reader, JpegReading& reading) {
  reader.err = jpeg_std_error(&reading.errors);
  reading.errors.error_exit = [](j_common_ptr common) { JpegReading::message(common, "cannot be decoded"); };
  reading.errors.emit_message = [](j_common_ptr common, int level) {
    if (level < 0 && common->err->msg_code != JWRN_EXTRANEOUS_DATA) JpegReading::message(common, "is damaged");
  };
  jpeg_create_decompress(&reader);
  reader.src = &reading;
}

/// Asks libjpeg, which decodes the file, so that nothing it skips or tolerates can show another size here.
OrRefusal<Size> readJpegSize(std::FILE& file, std::int64_t fileLength, const Bound& bound) {
  jpeg_decompress_struct reader{};
  JpegReading reading(file, {});
  if (setjmp(reading.exit) != 0) {
    jpeg_destroy_decompress(&reader);
    return {.refusal = reading.refusal};
  }
  prepare(reader, reading);
  jpeg_read_header(&reader, TRUE);
  const std::uint32_t width = reader.image_width;
  const std::uint32_t height = reader.image_height;
  jpeg_destroy_decompress(&reader);
  return checkedSize(width, height, fileLength, bound);
}

/// Reads from the start of the file, and leaves it anywhere. The file's length is bounded first, by its picture.
OrRefusal<Header> readHeader(std::FILE& file, std::int64_t length, const Bound& bound) {
  if (length > mostFileBytes(bound.mostPixels)) {
    return {.refusal = fmt::format("is too large for its picture: {} bytes, of at most {}", length,
                                   mostFileBytes(bound.mostPixels))};
  }
  std::array<char, 8> start{};
  const std::size_t started = std::fread(start.data(), 1, start.size(), &file);
  if (std::fseek(&file, 0, SEEK_SET) != 0) return {.refusal = "cannot be read"};
  const std::string_view begins(start.data(), started);
  const auto header = [](Format format, OrRefusal<Size> size) {
    if (!size.value) return OrRefusal<Header>{.refusal = std::move(size.refusal)};
    return OrRefusal<Header>{.value = Header{format, *size.value}};
  };
  if (picture::looksBaked(file)) {
    const OrRefusal<picture::BakedHeader> baked = picture::readBakedHeader(file, length);
    if (!baked.value) return {.refusal = baked.refusal};
    return header(Format::Baked, checkedSize(static_cast<std::uint32_t>(baked.value->width),
                                             static_cast<std::uint32_t>(baked.value->height), length, bound));
  }
  if (std::fseek(&file, 0, SEEK_SET) != 0) return {.refusal = "cannot be read"};
  if (begins == kPngSignature) return header(Format::Png, readPngSize(file, length, bound));
  if (begins.starts_with("\xFF\xD8")) return header(Format::Jpeg, readJpegSize(file, length, bound));
  return {.refusal = "is neither a baked picture, a PNG nor a JPEG"};
}

/// libpng reading the one open file, whose end before the image's is the end of the decode, as is a stop. What it
/// would say is kept, in place of its lines on the standard error.
struct PngReading {
  std::FILE* file;
  std::stop_token stop;
  std::string refusal;
};

[[noreturn]] void endPng(png_structp png, std::string why) {
  auto& reading = *static_cast<PngReading*>(png_get_error_ptr(png));
  if (reading.refusal.empty()) reading.refusal = std::move(why);
  png_longjmp(png, 1);
}

OrRefusal<picture::Pixels> decodePng(std::FILE& file, Size size, const std::stop_token& stop) {
  picture::Pixels pixels(static_cast<int>(size.width), static_cast<int>(size.height));
  PngReading reading{.file = &file, .stop = stop};
  png_structp png = png_create_read_struct(
      PNG_LIBPNG_VER_STRING, &reading,
      [](png_structp failing, png_const_charp message) {
        endPng(failing, fmt::format("cannot be decoded: {}", message));
      },
      [](png_structp, png_const_charp) {});
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return {.refusal = "cannot be decoded: no memory for it"};
  }
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_read_struct(&png, &info, nullptr);
    return {.refusal = std::move(reading.refusal)};
  }
  png_set_read_fn(png, &reading, [](png_structp reader, png_bytep into, png_size_t count) {
    auto& self = *static_cast<PngReading*>(png_get_io_ptr(reader));
    if (self.stop.stop_requested()) endPng(reader, {});
    if (std::fread(into, 1, count, self.file) != count) endPng(reader, "is cut short");
  });
  png_read_info(png, info);
  if (png_get_image_width(png, info) != static_cast<png_uint_32>(pixels.width) ||
      png_get_image_height(png, info) != static_cast<png_uint_32>(pixels.height)) {
    endPng(png, "holds other sides than its header chunk");
  }
  // To the bytes of the game's format in memory: blue, green, red and alpha.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_bgr(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < pixels.height; ++y) png_read_row(png, reinterpret_cast<png_bytep>(pixels.row(y)), nullptr);
  }
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return {.value = std::move(pixels)};
}

OrRefusal<picture::Pixels> decodeJpeg(std::FILE& file, Size size, const std::stop_token& stop) {
  picture::Pixels pixels(static_cast<int>(size.width), static_cast<int>(size.height));
  jpeg_decompress_struct reader{};
  JpegReading reading(file, stop);
  if (setjmp(reading.exit) != 0) {
    jpeg_destroy_decompress(&reader);
    return {.refusal = std::move(reading.refusal)};
  }
  prepare(reader, reading);
  jpeg_read_header(&reader, TRUE);
  reader.out_color_space = JCS_EXT_BGRA;
  jpeg_start_decompress(&reader);
  if (reader.output_width != static_cast<JDIMENSION>(pixels.width) ||
      reader.output_height != static_cast<JDIMENSION>(pixels.height)) {
    JpegReading::end(reinterpret_cast<j_common_ptr>(&reader), "holds other sides than its header");
  }
  while (reader.output_scanline < reader.output_height) {
    if (stop.stop_requested()) JpegReading::end(reinterpret_cast<j_common_ptr>(&reader), {});
    auto* row = reinterpret_cast<JSAMPROW>(pixels.row(static_cast<int>(reader.output_scanline)));
    jpeg_read_scanlines(&reader, &row, 1);
  }
  jpeg_finish_decompress(&reader);
  jpeg_destroy_decompress(&reader);
  return {.value = std::move(pixels)};
}

/// A file opened once and its header checked against what the game would draw of its picture; the file is left
/// anywhere. A refusal in `header` where it cannot be opened as a picture.
struct Checked {
  Opened opened;
  Bound bound;
  OrRefusal<Header> header;
};

Checked openAndCheck(const std::string& path) {
  Checked checked{.opened = open(path)};
  if (!checked.opened.file) {
    checked.header.refusal = checked.opened.refusal;
    return checked;
  }
  checked.bound = boundOf(path);
  checked.header = readHeader(*checked.opened.file, checked.opened.length, checked.bound);
  return checked;
}

PictureRead decode(const std::string& path, const PictureSize& looked, const std::stop_token& stop) {
  const Checked checked = openAndCheck(path);
  const Opened& opened = checked.opened;
  const OrRefusal<Header>& header = checked.header;
  if (!header.value) return {.refusal = header.refusal};
  if (header.value->size != looked.pixels) {
    return {.refusal = fmt::format("holds {} pixels, where it held {} when the game first looked at it",
                                   sides(header.value->size), sides(looked.pixels))};
  }
  if (header.value->format == Format::Baked) {
    OrRefusal<picture::Levels> baked = picture::readBaked(*opened.file, opened.length, stop);
    if (!baked.value) return {.refusal = std::move(baked.refusal)};
    return {.levels = std::move(*baked.value)};
  }
  if (std::fseek(opened.file.get(), 0, SEEK_SET) != 0) return {.refusal = "cannot be read"};
  OrRefusal<picture::Pixels> pixels = header.value->format == Format::Png
                                          ? decodePng(*opened.file, header.value->size, stop)
                                          : decodeJpeg(*opened.file, header.value->size, stop);
  if (!pixels.value) return {.refusal = std::move(pixels.refusal)};
  return {.levels = picture::levelsOf(std::move(*pixels.value), stop)};
}

}  // namespace

PictureLook lookAtPicture(const std::string& path) {
  const Checked checked = openAndCheck(path);
  const Bound& bound = checked.bound;
  const OrRefusal<Header>& header = checked.header;
  if (!header.value) return {.refusal = header.refusal};
  const Size pixels = header.value->size;
  PictureLook look{.size = PictureSize{bound.baked.value_or(pixels), pixels}};
  if (bound.baked && *bound.baked != pixels) {
    look.note = fmt::format("holds {} pixels, where its baked picture has {}: it is drawn at {}", sides(pixels),
                            sides(*bound.baked), sides(*bound.baked));
  }
  return look;
}

PictureRead decodePicture(const std::string& path, const PictureSize& looked, const std::stop_token& stop) {
  try {
    PictureRead read = decode(path, looked, stop);
    // However it ended, a read that was asked to stop says nothing of the file.
    if (stop.stop_requested()) return {.stopped = true};
    return read;
  } catch (...) {  // Memory, most likely: the picture is not shown, and the game goes on.
    return {.refusal = "needs more memory than there is"};
  }
}

PictureRead readPicture(const std::string& path, const std::stop_token& stop) {
  const PictureLook look = lookAtPicture(path);
  if (!look.size) return {.refusal = look.refusal};
  return decodePicture(path, *look.size, stop);
}

}  // namespace tessaly

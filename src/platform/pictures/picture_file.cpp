#include "platform/pictures/picture_file.h"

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
#include <string_view>

#include "platform/pictures/baked_file.h"
#include "platform/sdl_handles.h"

namespace tessaly {
namespace {

using File = Owned<std::FILE, std::fclose>;
using Stream = Owned<SDL_RWops, SDL_RWclose>;

enum class Format { Baked, Png, Jpeg };

/// What the decoder of its format will make of a file.
struct Header {
  Format format;
  Size size;
};

std::optional<Size> checkedSize(std::uint32_t width, std::uint32_t height) {
  if (std::min(width, height) == 0 || std::max(width, height) > picture::kLongestSide) return std::nullopt;
  return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::int64_t lengthOf(std::FILE& file) {
  if (std::fseek(&file, 0, SEEK_END) != 0) return -1;
  const long length = std::ftell(&file);
  return std::fseek(&file, 0, SEEK_SET) == 0 ? length : -1;
}

/// No larger than its picture could need.
std::optional<Header> bounded(std::optional<Header> header, std::int64_t fileLength) {
  if (!header) return header;
  const auto pixels = static_cast<std::int64_t>(header->size.width) * static_cast<std::int64_t>(header->size.height);
  if (fileLength > pixels * picture::kMostFileBytesAPixel + picture::kMostFileBytesBesidesPixels) return std::nullopt;
  return header;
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

/// Walks the chunks: the header first, each one whole and named in letters, up to the last, which has no data. The size
/// is the header's. A decoder handed a file that is not whole may read on for ever.
std::optional<Size> readPngSize(std::FILE& file, std::int64_t fileLength) {
  constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  constexpr std::uint32_t kLongestChunk = 0x7FFFFFFF;
  std::array<std::uint8_t, 8> start{};
  if (std::fread(start.data(), 1, start.size(), &file) != start.size() ||
      std::string_view(reinterpret_cast<const char*>(start.data()), start.size()) != kSignature) {
    return std::nullopt;
  }
  std::optional<Size> size;
  for (std::int64_t at = kSignature.size(); at < fileLength;) {
    std::array<std::uint8_t, 8> chunk{};
    if (std::fseek(&file, static_cast<long>(at), SEEK_SET) != 0 ||
        std::fread(chunk.data(), 1, chunk.size(), &file) != chunk.size()) {
      return std::nullopt;
    }
    const std::uint32_t length = bigEndian(chunk.data());
    const std::string_view type(reinterpret_cast<const char*>(chunk.data() + 4), 4);
    const bool named =
        std::ranges::all_of(type, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
    // Its length, type, data and check.
    if (length > kLongestChunk || !named || at + 12 + length > fileLength) return std::nullopt;
    if (size.has_value() == (type == "IHDR")) return std::nullopt;  // The header, first and once.
    if (type == "IHDR") {
      std::array<std::uint8_t, 13> header{};
      if (length != header.size() || std::fread(header.data(), 1, header.size(), &file) != header.size() ||
          !isSoundPngHeader(header)) {
        return std::nullopt;
      }
      size = checkedSize(bigEndian(header.data()), bigEndian(header.data() + 4));
      if (!size) return std::nullopt;
    }
    if (type == "IEND") return length == 0 ? size : std::nullopt;
    at += 12 + std::int64_t{length};
  }
  return std::nullopt;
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
  const std::int64_t length = lengthOf(file);
  using Start = std::array<unsigned char, 2>;
  Start start{};
  if (length < 0 || std::fread(start.data(), 1, start.size(), &file) != start.size() ||
      std::fseek(&file, 0, SEEK_SET) != 0) {
    return std::nullopt;
  }
  const auto header = [length](Format format, std::optional<Size> size) {
    return bounded(size ? std::optional(Header{format, *size}) : std::nullopt, length);
  };
  if (picture::looksBaked(file)) {
    const std::optional<picture::BakedHeader> baked = picture::readBakedHeader(file);
    return baked ? header(Format::Baked, checkedSize(baked->width, baked->height)) : std::nullopt;
  }
  if (std::fseek(&file, 0, SEEK_SET) != 0) return std::nullopt;
  if (start == Start{0x89, 'P'}) return header(Format::Png, readPngSize(file, length));
  if (start == Start{0xFF, 0xD8}) return header(Format::Jpeg, readJpegSize(file));
  return std::nullopt;
}

/// A file read as the decoder asks for it, which ends early once `stop` is asked for.
struct StoppableRead {
  Stream file;
  std::stop_token stop;

  static std::size_t read(SDL_RWops* stream, void* into, std::size_t size, std::size_t count) {
    auto* self = static_cast<StoppableRead*>(stream->hidden.unknown.data1);
    return self->stop.stop_requested() ? 0 : SDL_RWread(self->file.get(), into, size, count);
  }
  static Sint64 seek(SDL_RWops* stream, Sint64 offset, int whence) {
    return SDL_RWseek(static_cast<StoppableRead*>(stream->hidden.unknown.data1)->file.get(), offset, whence);
  }
  static Sint64 size(SDL_RWops* stream) {
    return SDL_RWsize(static_cast<StoppableRead*>(stream->hidden.unknown.data1)->file.get());
  }
};

OwnedSurface decodeByLibrary(const std::string& path, Format format, const std::stop_token& stop) {
  StoppableRead reading{Stream(SDL_RWFromFile(path.c_str(), "rb")), stop};
  const Stream stream(SDL_AllocRW());
  if (!reading.file || !stream) return nullptr;
  stream->hidden.unknown.data1 = &reading;
  stream->read = StoppableRead::read;
  stream->seek = StoppableRead::seek;
  stream->size = StoppableRead::size;
  stream->write = [](SDL_RWops*, const void*, std::size_t, std::size_t) -> std::size_t { return 0; };
  stream->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  // By the decoder that read the header. Left to choose, the library may give the file to another, such as the one
  // for drawings, which looks for its own kind anywhere in the first few kilobytes.
  const OwnedSurface decoded(format == Format::Png ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
  if (!decoded || stop.stop_requested()) return nullptr;
  return OwnedSurface(SDL_ConvertSurfaceFormat(decoded.get(), kPixelFormat, 0));
}

picture::Levels decode(const std::string& path, const std::stop_token& stop) {
  const File file(std::fopen(path.c_str(), "rb"));
  const std::optional<Header> header = file ? readHeader(*file) : std::nullopt;
  if (!header) return {};
  if (header->format == Format::Baked) return picture::readBaked(*file, stop);
  const OwnedSurface decoded = decodeByLibrary(path, header->format, stop);
  if (!decoded) return {};
  picture::Pixels pixels(decoded->w, decoded->h);
  for (int y = 0; y < decoded->h; ++y) {
    std::memcpy(pixels.row(y), static_cast<const std::uint8_t*>(decoded->pixels) + std::ptrdiff_t{y} * decoded->pitch,
                static_cast<std::size_t>(decoded->w) * sizeof(std::uint32_t));
  }
  return picture::levelsOf(std::move(pixels), stop);
}

}  // namespace

std::optional<Size> readPictureSize(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  const std::optional<Header> header = file ? readHeader(*file) : std::nullopt;
  if (!header) return std::nullopt;
  return header->size;
}

picture::Levels decodePicture(const std::string& path, const std::stop_token& stop) {
  try {
    return decode(path, stop);
  } catch (...) {  // Memory, most likely: the picture is not shown, and the game goes on.
    return {};
  }
}

}  // namespace tessaly

/*
 * Checks how picture files are looked at, decoded and refused, using PNG, JPEG and baked files
 * that the helpers build in memory and then damage byte by byte. lookAtPicture() gives the size
 * from the header, decodePicture() reads the pixels for a size looked up before, and readPicture()
 * is used where one call is to do the whole. Each test writes its bytes to a scratch folder and
 * checks that a read ends either with levels or with a reason and no levels, and that a read asked
 * to stop counts as stopped and not as refused.
 */
#include "platform/pictures/picture_file.h"

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
// clang-format off
#include <cstdio>  // Before libjpeg, which needs it.
#include <jpeglib.h>
// clang-format on

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <thread>

#include "platform/headless/scratch_folder.h"
#include "platform/pictures/baked_file.h"
#include "platform/pictures/limits.h"
#include "platform/sdl_handles.h"
#include "support/jpeg.h"

namespace tessaly {

// GoogleTest finds this by the namespace of Size, so it has to stand outside the unnamed namespace
// below; inside it would not be found and failures would print raw bytes.
void PrintTo(Size size, std::ostream* out) { *out << size.width << " x " << size.height; }

namespace {

using namespace std::literals;
using testing::HasSubstr;
namespace fs = std::filesystem;

/// Colours that the compressors cannot shorten much, so that a cut takes away rows.
std::uint32_t noise(int x, int y) {
  // The colour depends on x and y alone, so the same picture can be made again at any time.
  // Unsigned arithmetic wraps on overflow, which is wanted here.
  auto value = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
  value ^= value >> 13;
  // The shift comes before the or: it leaves 24 bits of colour, and the top byte is always 255, so
  // each pixel is opaque.
  return 0xFF000000 | (value * 2654435761u) >> 8;
}

// A file that cannot be opened gives an empty string and no error.
std::string contentsOf(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Replaces what the file held. The stream is a temporary and closes at the end of the statement,
// so the bytes are in the file before the caller reads it.
void write(const fs::path& path, std::string_view bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Goes through a file in a folder of its own, which is read back before the folder goes out of
// scope.
std::string pngOf(int width, int height, const std::function<std::uint32_t(int, int)>& color = noise) {
  const ScratchFolder folder;
  const OwnedSurface picture = makeSurface(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) static_cast<std::uint32_t*>(picture->pixels)[y * width + x] = color(x, y);
  }
  const std::string path = folder.path() / "a.png";
  IMG_SavePNG(picture.get(), path.c_str());
  return contentsOf(path);
}

// Compresses in memory with libjpeg, whose standard error handler ends the process, so a mistake
// in the setup here stops the whole test program.
std::string jpegOf(int width, int height, bool progressive) {
  jpeg_compress_struct encoder{};
  jpeg_error_mgr errors{};
  encoder.err = jpeg_std_error(&errors);
  jpeg_create_compress(&encoder);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  // libjpeg allocates the buffer and may replace it as it grows, so bytes and size are only good
  // once the compression has finished.
  jpeg_mem_dest(&encoder, &bytes, &size);
  encoder.image_width = static_cast<JDIMENSION>(width);
  encoder.image_height = static_cast<JDIMENSION>(height);
  encoder.input_components = 4;
  // Four bytes a pixel with the last ignored, which is how the colours from noise() lie in memory
  // on a little-endian machine.
  encoder.in_color_space = JCS_EXT_BGRX;
  // Takes its defaults from the colour space, so that is set first. The progressive scans come
  // after it, as the defaults would undo them.
  jpeg_set_defaults(&encoder);
  if (progressive) jpeg_simple_progression(&encoder);
  jpeg_start_compress(&encoder, TRUE);
  std::vector<std::uint32_t> row(static_cast<std::size_t>(width));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) row[static_cast<std::size_t>(x)] = noise(x, y);
    auto* rowBytes = reinterpret_cast<JSAMPROW>(row.data());
    jpeg_write_scanlines(&encoder, &rowBytes, 1);
  }
  jpeg_finish_compress(&encoder);
  jpeg_destroy_compress(&encoder);
  // Copied after the finish, which writes the last bytes, and before the buffer is freed.
  std::string file(reinterpret_cast<const char*>(bytes), size);
  std::free(bytes);
  return file;
}

// Needs at least four bytes. Each goes through an unsigned type first: a char of 0x80 or more may
// be negative, and its sign would fill the higher bits.
std::uint32_t bigEndian(const std::string& bytes) {
  return static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[0]) << 24 |
                                    static_cast<std::uint8_t>(bytes[1]) << 16 |
                                    static_cast<std::uint8_t>(bytes[2]) << 8 | static_cast<std::uint8_t>(bytes[3]));
}

// The reverse of the reader above: 0x0102 becomes the bytes 0, 0, 1, 2.
std::string bigEndian(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

/// A chunk with its check, put in before the PNG's end.
std::string withChunk(const std::string& png, std::string_view type, const std::string& data) {
  // A PNG chunk's check covers its type and data but not its length, so these two are joined
  // first.
  const std::string named = std::string(type) + data;
  const std::string chunk =
      bigEndian(static_cast<std::uint32_t>(data.size())) + named + bigEndian(SDL_crc32(0, named.data(), named.size()));
  // The last 12 bytes are the IEND chunk: four each for its length, type and check, and no data.
  return png.substr(0, png.size() - 12) + chunk + png.substr(png.size() - 12);
}

/// Empty chunks of a kind that no decoder knows, each with its check, before the PNG's data.
std::string manyChunks(const std::string& png, int count) {
  const std::string named = "teSt";
  const std::string chunk = bigEndian(0U) + named + bigEndian(SDL_crc32(0, named.data(), named.size()));
  std::string chunks;
  for (int i = 0; i < count; ++i) chunks += chunk;
  // The first 33 bytes are the signature of 8 and the header chunk of 25, which has to stay first:
  // 4 for the length, 4 for the type, 13 of data and 4 for the check. Each chunk put in adds 12
  // bytes.
  return png.substr(0, 33) + chunks + png.substr(33);
}

picture::Levels levelsOf(int width, int height) {
  picture::Pixels pixels(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.row(y)[x] = noise(x, y);
  }
  return picture::levelsOf(std::move(pixels));
}

std::string bakedOf(int width, int height) { return picture::bakedFileOf(levelsOf(width, height), 3); }

/// The same pixels in a stream that ends without their checksum, and says so.
std::string withoutChecksum(std::string baked) {
  // The length of the stream takes eight bytes after the 24 bytes at the start and 16 for each
  // level, and the stream follows it.
  constexpr std::size_t kLengthAt = 24 + picture::kLevels * 16;
  constexpr std::size_t kStreamAt = kLengthAt + 8;
  // Clears the bit that announces the checksum, then drops its four bytes from the end. The stored
  // length is written anew, low byte first, so that the file agrees with itself and is refused for
  // the lacking checksum and not as cut short.
  baked[kStreamAt + 4] = static_cast<char>(baked[kStreamAt + 4] & ~0x04);
  baked.resize(baked.size() - 4);
  const std::uint64_t length = baked.size() - kStreamAt;
  for (std::size_t i = 0; i < 8; ++i) baked[kLengthAt + i] = static_cast<char>(length >> (8 * i) & 0xFF);
  return baked;
}

// Nothing for a read that gave no levels, so a refused read can be compared with an expected size
// of nothing.
std::optional<Size> sizeOf(const picture::Levels& levels) {
  if (levels.levels.empty()) return std::nullopt;
  return Size{1.f * levels.levels.front().at.w, 1.f * levels.levels.front().at.h};
}

TEST(PictureFile, TheHeaderGivesTheSizeThatTheDecoderGivesOrNothingAndNothingIsDecoded) {
  // Long enough that no byte of the comment's length is zero: that decoder would take it for the end of the text.
  std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="12000" height="12000"><rect width="1" height="1"/></svg>)";
  // With the two bytes that a JPEG segment counts for its own length, 512 bytes of text give
  // 0x0202, in which neither byte is zero.
  svg.resize(0x0200, ' ');
  const std::string png = pngOf(3, 2);
  // Width and height of 16, where the header chunk would have them.
  const std::string chunkBeforeHeader = "\0\0\0\x0DtEXt\0\0\0\x10\0\0\0\x10\0\0\0\0\0\0\0\0\0"s;

  const std::tuple<const char*, std::string, std::optional<Size>> cases[] = {
      {"a JPEG", jpeg::grey(16, 8), Size{16, 8}},
      {"fill bytes before a marker", jpeg::grey(16, 8, "\xFF\xFF"), Size{16, 8}},
      {"a frame header in a comment after fill bytes", jpeg::bomb(), std::nullopt},
      {"too wide", jpeg::grey(8193, 8), std::nullopt},
      {"as wide as may be", jpeg::grey(8192, 8), Size{8192, 8}},
      {"no frame", "\xFF\xD8"s + jpeg::segment('\xFE', "x") + "\xFF\xD9", std::nullopt},
      // Another decoder of the library would take this for a drawing 12000 units square.
      {"a drawing in a comment, and a stray byte", jpeg::grey(16, 8, jpeg::segment('\xFE', svg) + "x"), Size{16, 8}},
      {"a PNG", png, Size{3, 2}},
      {"a PNG whose header is not its first chunk", png.substr(0, 8) + chunkBeforeHeader + png.substr(8), std::nullopt},
  };
  const ScratchFolder folder;
  for (const auto& [name, bytes, size] : cases) {
    SCOPED_TRACE(name);
    // The name has no extension, so the kind has to be told from the bytes.
    const std::string path = folder.path() / "picture";
    write(path, bytes);
    const PictureLook look = lookAtPicture(path);
    // The header and the decoder are held to the same expected size, so a look that accepts what
    // the decoder refuses, or gives another size, fails.
    EXPECT_EQ(look.size ? std::optional(look.size->pixels) : std::nullopt, size);
    EXPECT_EQ(look.refusal.empty(), size.has_value()) << look.refusal;
    EXPECT_EQ(sizeOf(readPicture(path).levels), size);
  }
}

TEST(PictureFile, WhatIsNotARegularFileIsRefusedAtOnceAndNeverRead) {
  const ScratchFolder folder;
  const fs::path fifo = folder.path() / "fifo.png";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(folder.path() / "folder.png");
  // A link to a device that never ends: the check has to follow the link to see what kind of file
  // it is, and reading on to the end would not finish.
  fs::create_symlink("/dev/zero", folder.path() / "device.png");
  // Made up and not taken from a look, so that decodePicture() has to find out by itself that the
  // file is not a regular one.
  const PictureSize looked{{16, 12}, {16, 12}};
  for (const char* name : {"fifo.png", "folder.png", "device.png"}) {
    SCOPED_TRACE(name);
    // A read that waits for a writer to the FIFO never ends, and fails the test by its time.
    EXPECT_EQ(lookAtPicture(folder.path() / name).refusal, "is not a regular file");
    const PictureRead read = decodePicture(folder.path() / name, looked, {});
    EXPECT_EQ(read.refusal, "is not a regular file");
    EXPECT_FALSE(read.stopped);
  }
  EXPECT_EQ(lookAtPicture(folder.path() / "absent.png").refusal, "is missing");
}

// The refusal is a part of the expected message and not the whole of it.
struct Refused {
  const char* kind;
  std::string bytes;
  const char* refusal;
};

TEST(PictureFile, EachFileThatCannotBeUsedIsRefusedWithItsReason) {
  const std::string png = pngOf(16, 12);
  std::string badCheck = png;
  const std::size_t data = png.find("IDAT") + 4;
  // The data's length stands in the four bytes before the type, so eight before the data. Adding
  // it to the start of the data gives the first byte of the check, and one flipped bit there makes
  // it wrong while the data stay whole.
  badCheck[data + bigEndian(png.substr(data - 8, 4))] ^= 0x10;  // A byte of the image data's check.
  const std::string baked = bakedOf(16, 12);
  std::string olderForm = baked;
  olderForm[7] = '\x1A';
  // The header and its copy say 15 pixels wide, the stream holds the pixels of a picture of 16.
  picture::Levels wider = levelsOf(16, 12);
  // Narrowed before baking, so the file is built as any other and only its pixels disagree with
  // its header. The inked box is cut to 15 as well, so that it does not reach outside the level.
  wider.levels.front().at.w = 15;
  wider.levels.front().inked.w = std::min(wider.levels.front().inked.w, 15);
  const std::string jpeg = jpegOf(256, 192, false);
  const std::string progressive = jpegOf(256, 192, true);

  const Refused cases[] = {
      // Each chunk whole and named, but for a picture of 16 × 12 the file is larger than any such needs.
      {"a PNG whose own chunk is larger than its picture's bound",
       withChunk(png, "tEXt", std::string((1 << 20) + 8192, 'x')), "bytes for 16×12 pixels, of at most"},
      {"a small JPEG that claims more pixels than the game draws", jpeg::grey(4097, 4096, "", "\0"s),
       "is too large for its picture: it claims 4097×4096 pixels"},
      {"a PNG cut short", png.substr(0, png.size() - 20), "is cut short"},
      {"a PNG of many empty chunks", manyChunks(png, picture::kMostPngChunks),
       "has more chunks than any picture needs"},
      {"a PNG whose data fail their check", badCheck, "cannot be decoded: IDAT: CRC error"},
      {"a JPEG cut to half", jpeg.substr(0, jpeg.size() / 2), "is cut short"},
      {"a JPEG cut to 700 bytes", jpeg.substr(0, 700), "is cut short"},
      {"a progressive JPEG cut to half", progressive.substr(0, progressive.size() / 2), "is cut short"},
      {"a progressive JPEG cut to 700 bytes", progressive.substr(0, 700), "is cut short"},
      {"a baked file of the older form", olderForm, "was baked in an older form: bake it again"},
      {"a baked header narrower than its stream", picture::bakedFileOf(wider, 3),
       "holds more pixels than its header says"},
      {"a baked file cut short", baked.substr(0, baked.size() - 1), "is cut short"},
      {"a baked file with a byte more", baked + "x", "has bytes after its end"},
      {"a baked file whose stream carries no checksum", withoutChecksum(baked), "carries no checksum of its pixels"},
      {"none of the three kinds", "GIF89a", "is neither a baked picture, a PNG nor a JPEG"},
  };
  const ScratchFolder folder;
  const std::string path = folder.path() / "picture.png";
  for (const auto& [kind, bytes, refusal] : cases) {
    SCOPED_TRACE(kind);
    write(path, bytes);
    const PictureRead read = readPicture(path);
    EXPECT_THAT(read.refusal, HasSubstr(refusal));
    // A file that fails halfway must give no levels at all, not the rows read so far.
    EXPECT_TRUE(read.levels.levels.empty());
    EXPECT_FALSE(read.stopped);
  }
  // The undamaged files are read without a refusal, so the refusals above come from the damage.
  // For the chunks, three fewer than the limit leaves room for the PNG's own IHDR, IDAT and IEND.
  for (const auto& whole : {png, manyChunks(png, picture::kMostPngChunks - 3), jpeg, progressive, baked}) {
    write(path, whole);
    EXPECT_EQ(readPicture(path).refusal, "") << "the same file whole is read";
  }
}

TEST(PictureFile, ABakedFileWithAnyByteChangedIsRefusedOrReadAsItWas) {
  const std::string baked = bakedOf(24, 16);
  const ScratchFolder folder;
  const std::string path = folder.path() / "picture.png";
  write(path, baked);
  const picture::Levels whole = readPicture(path).levels;
  // Without textures in the whole picture, the comparisons below would compare nothing with
  // nothing and pass.
  ASSERT_FALSE(whole.textures.empty());
  // The counts are compared first, as std::equal is given no end for the second range and would
  // run past a shorter one. For the same reason the bytes of two textures are counted before
  // memcmp.
  const auto same = [&whole](const picture::Levels& read) {
    return read.levels.size() == whole.levels.size() && read.textures.size() == whole.textures.size() &&
           std::equal(
               read.levels.begin(), read.levels.end(), whole.levels.begin(),
               [](const picture::Level& a, const picture::Level& b) { return a.at == b.at && a.inked == b.inked; }) &&
           std::equal(read.textures.begin(), read.textures.end(), whole.textures.begin(),
                      [](const picture::Pixels& a, const picture::Pixels& b) {
                        return a.bytes() == b.bytes() && std::memcmp(a.values.get(), b.values.get(), a.bytes()) == 0;
                      });
  };
  int refused = 0;
  for (std::size_t at = 0; at < baked.size(); ++at) {
    std::string changed = baked;
    // Flips one bit of one byte, in turn for every byte of the file.
    changed[at] ^= 0x04;
    write(path, changed);
    const PictureRead read = readPicture(path);
    // A few bits of the compressed stream pad it and are never read.
    EXPECT_TRUE(read.levels.levels.empty() ? !read.refusal.empty() : same(read.levels)) << at;
    refused += !read.refusal.empty();
    // The last byte belongs to the checksum, so here the reason is known exactly: the pixels are
    // right and the checksum is not.
    if (at == baked.size() - 1) {
      EXPECT_EQ(read.refusal, "does not match its checksum");
    }
  }
  // Keeps the allowance for unread bits small: of 1000 bytes at least 991 would have to lead to a
  // refusal.
  EXPECT_GT(refused, std::ssize(baked) * 99 / 100);
}

TEST(PictureFile, UnderABakedNameAPictureIsDrawnAtTheBakedSidesAndHoldsAtMostTwiceThem) {
  const ScratchFolder folder;
  // The table gives the baked width and height before the file's name, here 16 × 12. The picture
  // written next has exactly twice these sides, the most that is allowed.
  write(folder.path() / picture::kSideTableName, "16 12 picture.png\n");
  const std::string path = folder.path() / "picture.png";
  write(path, pngOf(32, 24));
  const PictureLook look = lookAtPicture(path);
  ASSERT_TRUE(look.size) << look.refusal;
  EXPECT_EQ(look.size->drawn, (Size{16, 12}));
  EXPECT_EQ(look.size->pixels, (Size{32, 24}));
  EXPECT_EQ(look.note, "holds 32×24 pixels, where its baked picture has 16×12: it is drawn at 16×12");
  // The decode keeps all 32 × 24 pixels; the baked sides decide only how large the picture is
  // drawn.
  EXPECT_EQ(sizeOf(decodePicture(path, *look.size, {}).levels), (Size{32, 24}));

  // One pixel wider than twice 16 is already refused, though the height is within its limit.
  write(path, pngOf(33, 24));
  EXPECT_THAT(lookAtPicture(path).refusal, HasSubstr("is too large for its picture: it claims 33×24 pixels"));
  write(path, pngOf(16, 12));
  EXPECT_EQ(lookAtPicture(path).note, "");
}

TEST(PictureFile, AFileChangedBetweenTheLookAndTheDecodeIsRefused) {
  const ScratchFolder folder;
  const std::string path = folder.path() / "picture.png";
  write(path, pngOf(16, 12));
  const PictureLook look = lookAtPicture(path);
  ASSERT_TRUE(look.size);
  // Renamed over it, as a player's tool would.
  write(folder.path() / "larger.png", pngOf(64, 48));
  // The rename puts the other file in place in one step, so the path always leads to a whole
  // picture. Only its size can show that it is not the one looked at.
  fs::rename(folder.path() / "larger.png", path);
  const PictureRead read = decodePicture(path, *look.size, {});
  EXPECT_EQ(read.refusal, "holds 64×48 pixels, where it held 16×12 when the game first looked at it");
  EXPECT_TRUE(read.levels.levels.empty());
}

TEST(PictureFile, AReadAskedToStopEndsSoonAndIsStoppedRatherThanRefused) {
  const ScratchFolder folder;
  // Large enough that a read takes a time worth measuring and can be stopped midway, once for each
  // of the three kinds of file.
  for (const auto& [name, bytes] :
       {std::pair{"large.png", pngOf(2048, 2048)}, std::pair{"large.jpg", jpegOf(2048, 2048, true)},
        std::pair{"large.baked", bakedOf(2048, 2048)}}) {
    SCOPED_TRACE(name);
    const std::string path = folder.path() / name;
    write(path, bytes);
    using Clock = std::chrono::steady_clock;
    // The limits below are fractions of this measured read, so they fit slow and fast machines
    // alike.
    const Clock::time_point whole = Clock::now();
    ASSERT_EQ(readPicture(path).refusal, "");
    const Clock::duration reading = Clock::now() - whole;

    std::stop_source stop;
    // Runs on a thread of its own, as the request has to come while the read is under way.
    auto read = std::async(std::launch::async, [&] { return readPicture(path, stop.get_token()); });
    std::this_thread::sleep_for(reading / 4);
    const Clock::time_point asked = Clock::now();
    stop.request_stop();
    const PictureRead stopped = read.get();
    // The request comes after about a quarter of the time a read takes, and another quarter is
    // allowed for it to end. A read that took no notice would need about three quarters more and
    // fail here.
    EXPECT_LT(Clock::now() - asked, reading / 4);
    EXPECT_TRUE(stopped.stopped);
    // Stopping says nothing against the file, so no reason is given, and the levels are left empty
    // as after a refusal.
    EXPECT_EQ(stopped.refusal, "");
    EXPECT_TRUE(stopped.levels.levels.empty());
  }
}

}  // namespace
}  // namespace tessaly

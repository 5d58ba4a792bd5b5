// Picture files that are damaged, or made to harm: none is shown, none stops the game, and each is named once.
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/assets.h"
#include "platform/headless/headless.h"
#include "platform/headless/scratch_folder.h"
#include "platform/mock_log.h"
#include "platform/pictures/baked_file.h"
#include "platform/sdl/sdl_graphics.h"
#include "platform/sdl_handles.h"
#include "support/jpeg.h"

namespace tessaly {
namespace {

using namespace std::literals;
using testing::HasSubstr;

constexpr int kWidth = 16;
constexpr int kHeight = 12;

// Byte `i`, counted from the lowest, goes to place `i`, or to `3 - i` for big-endian: 197 becomes
// C5 00 00 00 or 00 00 00 C5. PNG needs the big-endian form; the baked file's numbers use the
// other.
std::string bytesOf(std::uint32_t value, bool bigEndian) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[bigEndian ? 3 - i : i] = static_cast<char>(value >> (8 * i));
  return bytes;
}

// The length counts `data` alone, while the checksum covers type and data. It is worked out from
// whatever is passed in, so a chunk with altered contents still has a matching checksum, and a
// reader has to refuse it for the contents themselves. Empty `data` gives the smallest chunk, 12
// bytes.
std::string chunk(std::string_view type, std::string_view data) {
  const std::string named = std::string(type) + std::string(data);
  return bytesOf(static_cast<std::uint32_t>(data.size()), true) + named +
         bytesOf(SDL_crc32(0, named.data(), named.size()), true);
}

/// A whole PNG of `kWidth` × `kHeight`, in colour with alpha, and the parts that the cases change.
struct Png {
  Png() {
    // Rows that repeat every five, and differ from each other: the compressor reaches five rows back for them.
    const OwnedSurface picture = makeSurface(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // The shift binds tighter than the `|`, so the mixed bits fall into the lower 24 and the
        // top byte stays FF, opaque. The product is unsigned and wraps.
        static_cast<std::uint32_t*>(picture->pixels)[y * kWidth + x] =
            0xFF000000 | static_cast<std::uint32_t>((x * 2654435761u) ^ ((y % 5) * 40503u)) >> 8;
      }
    }
    const ScratchFolder folder;
    const std::string path = folder.path() / "made.png";
    IMG_SavePNG(picture.get(), path.c_str());
    std::ifstream file(path, std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(file), {}};
    // The signature takes 8 bytes and the header chunk's length and type 4 each, so its 13 bytes
    // of data start at 16. With the 4 of its checksum it ends at 33, where the walk below starts.
    header = whole.substr(16, 13);
    // Each chunk in turn; what the saver writes is the header, the image data and the end.
    for (std::size_t at = 33; at + 12 <= whole.size();) {
      // Each byte is made unsigned before it is shifted: a plain char over 127 may be negative,
      // and would fill the higher bits with ones.
      const std::uint32_t length =
          static_cast<std::uint8_t>(whole[at]) << 24 | static_cast<std::uint8_t>(whole[at + 1]) << 16 |
          static_cast<std::uint8_t>(whole[at + 2]) << 8 | static_cast<std::uint8_t>(whole[at + 3]);
      // PNG lets the image data be split over several chunks that form one stream, so they are
      // joined here; `with` writes them back as one.
      if (whole.substr(at + 4, 4) == "IDAT") data += whole.substr(at + 8, length);
      at += 12 + length;
    }
  }

  std::string with(std::string_view changedHeader, std::string_view changedData, std::string_view before = {}) const {
    return "\x89PNG\r\n\x1a\n"s + chunk("IHDR", changedHeader) + std::string(before) + chunk("IDAT", changedData) +
           chunk("IEND", "");
  }
  std::string whole() const { return with(header, data); }
  // `at` counts within the header's data: bytes 0 to 7 hold the two sides, 10 the compression
  // method and 11 the filter method, for both of which PNG defines only 0.
  std::string headerWith(std::size_t at, char value) const {
    std::string changed = header;
    changed[at] = value;
    return changed;
  }

  std::string header;
  std::string data;
};

/// A baked picture of `kWidth` × `kHeight`.
std::string baked(int width = kWidth) {
  picture::Pixels pixels(width, kHeight);
  for (int i = 0; i < width * kHeight; ++i) pixels.values[i] = 0xFF00FF00;
  return picture::bakedFileOf(picture::levelsOf(std::move(pixels)), 3);
}

/// `file` with the 32-bit number at `at` set to `value`, lowest byte first.
std::string withNumber(std::string file, std::size_t at, std::uint32_t value) {
  file.replace(at, 4, bytesOf(value, false));
  return file;
}

/// `file` with one bit of the byte at `at` changed.
std::string withByte(std::string file, std::size_t at) {
  file[at] = static_cast<char>(file[at] ^ 0x01);
  return file;
}

struct Case {
  const char* kind;
  std::function<void(const std::filesystem::path&)> write;
};

std::function<void(const std::filesystem::path&)> bytes(std::string contents) {
  // `contents` is captured by value, because the writer runs after the string passed in is gone.
  return [contents](const std::filesystem::path& path) { std::ofstream(path, std::ios::binary) << contents; };
}

bool anyPixelLit(const std::string& path) {
  const OwnedSurface shot(IMG_Load(path.c_str()));
  // After the conversion each pixel is one 32-bit value, whatever form the file has, so the mask
  // below can drop the top byte. Opaque black, 0xFF000000, thus counts as unlit.
  const OwnedSurface pixels(SDL_ConvertSurfaceFormat(shot.get(), kPixelFormat, 0));
  const auto* values = static_cast<const std::uint32_t*>(pixels->pixels);
  return std::any_of(values, values + pixels->w * pixels->h,
                     [](std::uint32_t value) { return (value & 0xFFFFFF) != 0; });
}

TEST(DamagedPicture, IsNeverShownAndIsNamedOnceAsMissingWhileTheGameGoesOn) {
  const Png png;
  const std::string file = baked();
  // Where the baked file keeps its width, and the length of its compressed pixels.
  constexpr std::size_t kWidthAt = 8;
  // From byte 24 there are 16 bytes for each level, then this length; the pixels' own bytes begin
  // 8 further on. These offsets have to follow the baked format, or a case would damage another
  // field than the one it names.
  const std::size_t lengthAt = 24 + picture::kLevels * 16;
  // Opening the FIFO in the usual blocking way would wait for a writer that never comes. The chunk
  // that claims 197 bytes has only 16 behind its name: four zeros and the 12 of the end chunk. The
  // changed PNG headers keep matching checksums, so it is the changed field that has to be
  // noticed.
  const std::vector<Case> damaged{
      // Every chunk named and whole: only its size bounds it, before any of it is walked.
      {"a PNG padded to a huge size by a chunk of its own",
       [&png](const std::filesystem::path& path) {
         const std::string whole = png.whole();
         const std::string end = whole.substr(whole.size() - 12);
         // With the 12 bytes around its data, the added chunk takes exactly 2^30 bytes.
         constexpr std::uint32_t kPadding = (1u << 30) - 12;
         // The stream is a temporary and closes at the end of this statement, so `file_size` below
         // counts all that was written.
         std::ofstream(path, std::ios::binary)
             << whole.substr(0, whole.size() - 12) << bytesOf(kPadding, true) << "tEXt";
         // Growing the file fills it with zeros without holding a gigabyte in memory; the 4 more
         // bytes are the checksum's place.
         std::filesystem::resize_file(path, std::filesystem::file_size(path) + kPadding + 4);
         std::ofstream(path, std::ios::binary | std::ios::app) << end;
       }},
      {"a FIFO", [](const std::filesystem::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
      {"a folder", [](const std::filesystem::path& path) { std::filesystem::create_directory(path); }},
      {"a chunk that claims more bytes than the file holds",
       bytes(png.with(png.header, png.data).substr(0, 33) + bytesOf(197, true) + "tRNS\0\0\0\0"s + chunk("IEND", ""))},
      {"a compression other than the one", bytes(png.with(png.headerWith(10, 1), png.data))},
      {"a filtering other than the one", bytes(png.with(png.headerWith(11, 1), png.data))},
      {"a chunk whose name is not letters", bytes(png.with(png.header, png.data, chunk("a1b!", "")))},
      {"a JPEG cut short", bytes(jpeg::grey(64, 64).substr(0, jpeg::grey(64, 64).size() - 20))},
      {"a baked file of the older form", bytes(file.substr(0, 7) + "\x1A" + file.substr(8))},
      {"a baked file with a byte of its pixels changed", bytes(withByte(file, file.size() - 6))},
      {"a baked file cut short", bytes(file.substr(0, file.size() - 1))},
      {"a baked file with a byte more", bytes(file + "x")},
      {"a baked file with the wrong signature", bytes("X" + file.substr(1))},
      {"a baked file that says it is wider than its pixels", bytes(withNumber(file, kWidthAt, kWidth + 1))},
      {"a baked file that says it is narrower than its pixels", bytes(withNumber(file, kWidthAt, kWidth - 1))},
      {"a baked file that says it is 0 wide", bytes(withNumber(file, kWidthAt, 0))},
      {"a baked file that says it is far too wide", bytes(withNumber(file, kWidthAt, 1 << 20))},
      {"a baked file whose compressed length lies", bytes(withNumber(file, lengthAt, 1))},
      {"a baked file whose inked part lies outside it", bytes(withNumber(file, 24, kWidth + 1))},
      {"a baked file whose pixels are not compressed",
       bytes(withNumber(file.substr(0, lengthAt + 8) + std::string(8, 'x'), lengthAt, 8))},
  };
  // These take the same path as the damaged ones and have to light the shot without a warning,
  // which shows that a dark shot comes from the damage and not from the set-up.
  const std::vector<Case> whole{{"a whole PNG", bytes(png.whole())},
                                {"a whole JPEG", bytes(jpeg::grey(64, 64))},
                                {"a whole baked file", bytes(file)}};

  for (const bool isDamaged : {true, false}) {
    for (const auto& [kind, write] : isDamaged ? damaged : whole) {
      SCOPED_TRACE(kind);
      const ScratchFolder folder;
      write(folder.path() / "picture.png");
      MockLog log;
      // Set before anything can warn, and counted over both uses below: a second warning for the
      // same damaged file fails the case, as does none.
      EXPECT_CALL(log, warn(HasSubstr("picture.png"))).Times(isDamaged ? 1 : 0);
      SdlGraphics graphics;
      RecordingAudio audio;
      Assets assets(folder.path(), graphics, audio, log);
      int missing = 0;
      assets.onMissing = [&missing](std::string_view) { ++missing; };
      // Used again after it was first drawn, as a screen shown again would.
      for (int use = 0; use < 2; ++use) {
        const Picture picture = assets.picture("picture.png");
        const std::string shot = folder.path() / "shot.png";
        ASSERT_TRUE(graphics.savePicture(shot, [&picture](Canvas& canvas) {
          if (picture.texture) {
            canvas.drawTexture(Affine::scaleAndTurn(10, 0), *picture.texture, picture.source, kWhite, Blend::Normal);
          }
        }));
        // Called after each shot, inside the loop, so that a picture reported anew on its second
        // use would exceed the single warning allowed.
        assets.noteUnreadable();
        EXPECT_EQ(anyPixelLit(shot), !isDamaged) << use;
      }
      EXPECT_EQ(missing > 0, isDamaged);
    }
  }
}

// The texture is loaded and drawn once from a good file, then released, so the next draw has to go
// back to the path, where a sound baked file of another width now lies. Only the mismatch with the
// size first loaded can keep it dark.
TEST(DamagedPicture, WhoseFileHoldsAnotherSizeWhenItIsReadAgainIsNeverShownAndIsNamedAsUnreadable) {
  const struct {
    const char* kind;
    int width;
  } kCases[] = {{"wider", kWidth * 2}, {"narrower", kWidth / 2}, {"laid out in a texture a level", 300}};
  for (const auto& [kind, width] : kCases) {
    SCOPED_TRACE(kind);
    const ScratchFolder folder;
    const std::string path = folder.path() / "picture.png";
    const std::string shot = folder.path() / "shot.png";
    bytes(baked())(path);
    SdlGraphics graphics;
    const Texture texture = graphics.loadTexture(path).value();
    const auto draw = [&texture](Canvas& canvas) {
      canvas.drawTexture(Affine::scaleAndTurn(10, 0), texture, {{}, texture.size}, kWhite, Blend::Normal);
    };
    ASSERT_TRUE(graphics.savePicture(shot, draw));
    ASSERT_TRUE(anyPixelLit(shot));
    // Let go of for room, and replaced before it comes back.
    graphics.release(texture);
    bytes(baked(width))(path);
    // Saving still succeeds: a picture that cannot be brought back leaves its place black and does
    // not fail the frame.
    ASSERT_TRUE(graphics.savePicture(shot, draw));
    EXPECT_FALSE(anyPixelLit(shot));
    const std::vector<UnreadablePicture> unreadable = graphics.takeUnreadable();
    ASSERT_EQ(unreadable.size(), 1U);
    EXPECT_EQ(unreadable.front().texture.id, texture.id);
  }
}

TEST(ReplacedPicture, OfOtherSidesUnderABakedNameIsDrawnAtTheBakedSides) {
  const ScratchFolder folder;
  std::ofstream(folder.path() / picture::kSideTableName) << kWidth << ' ' << kHeight << " picture.png\n";
  // Twice the baked sides: red on the left, blue on the right.
  const OwnedSurface twice = makeSurface(kWidth * 2, kHeight * 2);
  // `i % twice->w` is the column, so columns 0 to 15 of the 32 are red and the rest blue.
  for (int i = 0; i < twice->w * twice->h; ++i) {
    static_cast<std::uint32_t*>(twice->pixels)[i] = i % twice->w < kWidth ? 0xFFFF0000 : 0xFF0000FF;
  }
  const std::string path = folder.path() / "picture.png";
  ASSERT_EQ(IMG_SavePNG(twice.get(), path.c_str()), 0);
  SdlGraphics graphics;
  const Texture texture = graphics.loadTexture(path).value();
  // The PNG is 32 × 24, but the size given out is the table's 16 × 12, which is why the table has
  // to be in the folder before the texture is loaded.
  EXPECT_EQ(texture.size, (Size{kWidth, kHeight}));
  const std::string shot = folder.path() / "shot.png";
  ASSERT_TRUE(graphics.savePicture(shot, [&texture](Canvas& canvas) {
    canvas.drawTexture(Affine::scaleAndTurn(10, 0), texture, {{}, texture.size}, kWhite, Blend::Normal);
  }));
  const OwnedSurface saved(SDL_ConvertSurfaceFormat(OwnedSurface(IMG_Load(shot.c_str())).get(), kPixelFormat, 0));
  const auto at = [&saved](int x, int y) {
    return static_cast<const std::uint32_t*>(saved->pixels)[(saved->h - 1 - y) * saved->w + x] & 0xFFFFFF;
  };
  // The drawing's rows count up from the bottom of the picture saved.
  EXPECT_EQ(at(kWidth * 10 / 4, kHeight * 5), 0xFF0000U) << "the left half, where the baked picture's is";
  // Drawn ten times as large, the picture is 160 wide, so column 120 is in the blue half. At the
  // file's own sides it would be 320 wide and column 120 still red.
  EXPECT_EQ(at(kWidth * 10 * 3 / 4, kHeight * 5), 0x0000FFU);
  EXPECT_EQ(at(kWidth * 10 + 20, kHeight * 5), 0U) << "nothing beyond the baked sides";
}

}  // namespace
}  // namespace tessaly

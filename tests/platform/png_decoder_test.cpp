/*
 * Checks decodePlainPng against SDL_image, which generallyDecoded wraps as the reference. Each
 * .png directly in the asset folder must come out with the same pixels from both. Two of those
 * pictures are then cut apart in memory and put together with one thing changed: a band table that
 * does not fit must not alter the picture, while another kind of PNG or a damaged file must give
 * an empty surface. New chunks get a right length and CRC from chunk(), so that a refusal comes
 * from the change itself.
 */
#include "platform/sdl/png_decoder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <libdeflate.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/desktop/asset_folder.h"
#include "platform/png_format.h"

namespace tessaly {
namespace {

std::vector<std::uint8_t> contentsOf(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

/// What the general decoder makes of the file, in `kPixelFormat`.
OwnedSurface generallyDecoded(const std::vector<std::uint8_t>& bytes) {
  // The stream goes with the call.
  const OwnedSurface decoded(
      IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG"));
  // SDL_image picks a surface format to suit the file, so the result is brought to one format
  // before its bytes are compared. A file it cannot read gives null.
  return decoded ? OwnedSurface(SDL_ConvertSurfaceFormat(decoded.get(), kPixelFormat, 0)) : nullptr;
}

bool samePixels(const SDL_Surface& one, const SDL_Surface& other) {
  if (one.w != other.w || one.h != other.h) return false;
  for (int y = 0; y < one.h; ++y) {
    // Rows are compared one at a time, because a pitch may be larger than the width times 4, and
    // the bytes beyond the last pixel mean nothing.
    if (std::memcmp(static_cast<const std::uint8_t*>(one.pixels) + static_cast<std::ptrdiff_t>(y) * one.pitch,
                    static_cast<const std::uint8_t*>(other.pixels) + static_cast<std::ptrdiff_t>(y) * other.pitch,
                    static_cast<std::size_t>(one.w) * 4) != 0) {
      return false;
    }
  }
  return true;
}

/// The chunk of that type and data, with its length and check.
std::string chunk(std::string_view type, std::string_view data) {
  std::string chunk(type);
  chunk += data;
  // The CRC of a PNG chunk covers its type and data but not its length, which counts the data
  // alone: 6 bytes of data give length 6 and a CRC over 10.
  const std::uint32_t check = libdeflate_crc32(0, chunk.data(), chunk.size());
  const auto bigEndian = [](std::uint32_t value) {
    return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
                       static_cast<char>(value)};
  };
  return bigEndian(static_cast<std::uint32_t>(data.size())) + chunk + bigEndian(check);
}

TEST(PngDecoder, GivesThePixelsOfTheGeneralDecoderForEveryPictureOfTheGame) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(findAssetFolder())) {
    if (entry.path().extension() == ".png") files.push_back(entry.path());
  }
  // Without this, an empty folder would pass, as the loop below would compare nothing.
  ASSERT_GT(files.size(), 100u);
  for (const auto& path : files) {
    SCOPED_TRACE(path.filename().string());
    const std::vector<std::uint8_t> bytes = contentsOf(path);
    const OwnedSurface quick = decodePlainPng(bytes);
    const OwnedSurface general = generallyDecoded(bytes);
    ASSERT_TRUE(quick);
    ASSERT_TRUE(general);
    EXPECT_TRUE(samePixels(*quick, *general));
  }
}

TEST(PngDecoder, ReadsABandTableThatDoesNotFitTheDataAsIfItWereNotThere) {
  // A large picture of the game, whose image data comes in bands, and the table of where each starts.
  const std::vector<std::uint8_t> bytes = contentsOf(findAssetFolder() / "startLayerRes.png");
  const std::string png(bytes.begin(), bytes.end());
  const std::size_t at = png.find(png::kBandsChunk);
  ASSERT_NE(at, std::string::npos);
  // A chunk is length, type, data and CRC, so the length ends just before the type. Its lower two
  // bytes are read, enough for a table under 65536 bytes; the casts keep a byte of 0x80 or more
  // from turning negative.
  const std::size_t length = static_cast<std::uint8_t>(png[at - 2]) << 8 | static_cast<std::uint8_t>(png[at - 1]);
  const std::string table = png.substr(at + 4, length);
  ASSERT_GE(table.size(), 16u);
  const OwnedSurface general = generallyDecoded(bytes);
  const auto withTable = [&](std::string changed) {
    return png.substr(0, at - 4) + chunk(png::kBandsChunk, changed) + png.substr(at + 8 + length);
  };
  // An entry is 8 bytes, two numbers with the high byte first, so bytes 3 and 7 are the low bytes
  // of the first entry's row and data start.
  const auto changedAt = [&](std::size_t byte, int by) {
    std::string changed = table;
    changed[byte] = static_cast<char>(changed[byte] + by);
    return withTable(changed);
  };
  const std::pair<const char*, std::string> cases[] = {
      {"as it is", png},
      {"a band starting a row later", changedAt(3, 1)},
      {"a band's data starting a byte early", changedAt(7, -1)},
      {"a band's data starting a byte late", changedAt(7, 1)},
      {"two bands in the wrong order", withTable(table.substr(8, 8) + table.substr(0, 8) + table.substr(16))},
      {"a band beyond the picture", withTable(table + std::string{'\x7F', 0, 0, 0, 0, 0, 0, 0})},
      {"a half entry", withTable(table + "abcd")},
  };
  for (const auto& [name, file] : cases) {
    SCOPED_TRACE(name);
    const OwnedSurface quick = decodePlainPng({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
    ASSERT_TRUE(quick);
    EXPECT_TRUE(samePixels(*quick, *general));
  }
}

TEST(PngDecoder, LeavesEveryOtherKindAndEveryFileNotQuiteWholeToTheGeneralDecoder) {
  using namespace std::literals;
  // A picture of the game in colour with alpha, its header chunk after the signature, and the image data after that.
  const std::vector<std::uint8_t> bytes = contentsOf(findAssetFolder() / "coin.png");
  const std::string png(bytes.begin(), bytes.end());
  ASSERT_TRUE(decodePlainPng(bytes));
  // The signature takes 8 bytes and the length and type 4 each, so the 13 bytes of header data
  // start at 16; after their CRC of 4, the next chunk starts at 33.
  const std::string header = png.substr(16, 13);
  const auto withHeader = [&](std::size_t at, char value) {
    std::string changed = header;
    changed[at] = value;
    return png.substr(0, 8) + chunk("IHDR", changed) + png.substr(33);
  };
  const auto flipped = [&](std::size_t at) {
    std::string changed = png;
    changed[at] ^= 1;
    return changed;
  };
  // The capital first letter of ABCD marks a chunk that a decoder must understand. The zeros of
  // tRNS need the sv suffix, without which the text would end at the first of them. The closing
  // IEND chunk is 12 bytes: length, type and CRC.
  const std::pair<const char*, std::string> cases[] = {
      {"a palette", withHeader(9, 3)},
      {"grey", withHeader(9, 0)},
      {"16 bits a channel", withHeader(8, 16)},
      {"interlaced", withHeader(12, 1)},
      {"a transparent colour", png.substr(0, 33) + chunk("tRNS", "\0\0\0\0\0\0"sv) + png.substr(33)},
      {"a chunk it does not know and may not skip", png.substr(0, 33) + chunk("ABCD", "") + png.substr(33)},
      {"cut short", png.substr(0, png.size() / 2)},
      {"no end", png.substr(0, png.size() - 12)},
      {"a byte of the image data changed", flipped(png.size() / 2)},
      {"not a PNG", flipped(1)},
  };
  for (const auto& [name, file] : cases) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(decodePlainPng({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()}));
  }
}

}  // namespace
}  // namespace tessaly

#include "platform/pictures/picture_file.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/headless/scratch_folder.h"
#include "platform/sdl_handles.h"
#include "support/jpeg.h"

namespace tessaly {

void PrintTo(Size size, std::ostream* out) { *out << size.width << " x " << size.height; }

namespace {

using namespace std::literals;

std::string pngOf(int width, int height) {
  const ScratchFolder folder;
  const std::string path = folder.path() / "a.png";
  IMG_SavePNG(makeSurface(width, height).get(), path.c_str());
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(PictureFile, TheHeaderGivesTheSizeThatTheDecoderGivesOrNothingAndNothingIsDecoded) {
  // Long enough that no byte of the comment's length is zero: that decoder would take it for the end of the text.
  std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="12000" height="12000"><rect width="1" height="1"/></svg>)";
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
    const std::string path = folder.path() / "picture";
    std::ofstream(path, std::ios::binary) << bytes;
    const PictureLook look = lookAtPicture(path);
    EXPECT_EQ(look.size ? std::optional(look.size->pixels) : std::nullopt, size);
    const picture::Levels decoded = readPicture(path).levels;
    const picture::Box* whole = decoded.levels.empty() ? nullptr : &decoded.levels.front().at;
    EXPECT_EQ(whole ? std::optional(Size{1.f * whole->w, 1.f * whole->h}) : std::nullopt, size);
  }
}

}  // namespace
}  // namespace tessaly

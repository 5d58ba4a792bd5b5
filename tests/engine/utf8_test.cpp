#include "engine/core/utf8.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

using namespace std::literals;

TEST(Utf8, OnlyWellFormedTextPassesAndEveryOtherByteBecomesAReplacementCharacter) {
  const auto replaced = [](int bytes) {
    std::string characters;
    while (bytes-- > 0) characters += "\xEF\xBF\xBD";
    return characters;
  };
  const std::pair<std::string_view, std::string> cases[] = {
      {"", ""},
      {"tile_en.png", "tile_en.png"},
      {"\0"sv, "\0"s},
      {"多彩\xF0\x9F\x8E\xB9", "多彩\xF0\x9F\x8E\xB9"},  // Three bytes each, and four.
      // Each bound that is allowed.
      {"\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF",
       "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF"},
      {"a\xFF.png", "a" + replaced(1) + ".png"},
      {"\x80", replaced(1)},              // Continues nothing.
      {"\xC0\xAF", replaced(2)},          // Too long for a '/'.
      {"\xE0\x9F\xBF", replaced(3)},      // Too long.
      {"\xED\xA0\x80", replaced(3)},      // A surrogate.
      {"\xF4\x90\x80\x80", replaced(4)},  // Past U+10FFFF.
      {"a\xE5\xA4", "a" + replaced(2)},   // Cut short.
      {"\xE5\xA4z", replaced(2) + "z"},
  };
  for (const auto& [text, repaired] : cases) {
    EXPECT_EQ(isUtf8(text), text == repaired) << testing::PrintToString(text);
    EXPECT_EQ(repairedUtf8(text), repaired) << testing::PrintToString(text);
  }
}

}  // namespace
}  // namespace tessaly

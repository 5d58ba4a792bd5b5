/*
 * Makes the captions and the help that games on a grid share.
 */
#include "play/families/grid_rules.h"

#include <fmt/core.h>

#include <array>
#include <utility>

namespace tessaly {

Caption gridCaption(Localized<std::string> name) {
  return {.text = std::move(name), .size = {43, 42}, .offset = {{0.45f, 0.6f}, {0.5f, 0.64f}}};
}

Caption gridCaption(int columns) {
  // The first numeral stands for 2, hence the index `n - 2`: 7 columns pick index 5, "七". Columns
  // of 1 or 11 become 10 beforehand, which keeps the index within 0 to 8.
  constexpr std::array kNumerals{"二", "三", "四", "五", "六", "七", "八", "九", "十"};
  const int n = columns >= 2 && columns <= 10 ? columns : 10;
  return gridCaption(
      {fmt::format("{0} x {0}", n), fmt::format("第{}层", kNumerals.at(static_cast<std::size_t>(n - 2)))});
}

Help gridHelp(std::string beginnerKey) {
  return {.beginnerKey = std::move(beginnerKey),
          .hint = {"Use all your fingers, do not miss one tile.", "燃烧吧小宇宙，不要放过任何一个彩块儿"},
          .hintSize = {33, 35}};
}

}  // namespace tessaly

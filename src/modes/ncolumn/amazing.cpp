#include "modes/ncolumn/amazing.h"

#include <fmt/core.h>

#include <array>

namespace tessaly {

ModeTraits Mode10::traits() const {
  constexpr std::array kNumerals{"二", "三", "四", "五", "六", "七", "八", "九", "十"};
  const int n = columns_.value();
  return {
      .title = {"Amazing Mode", "地狱模式"},
      .caption = Caption{.text = {fmt::format("{0} x {0}", n),
                                  fmt::format("第{}层", kNumerals.at(static_cast<std::size_t>(n - 2)))},
                         .size = {43, 42},
                         .offset = {{0.45f, 0.6f}, {0.5f, 0.64f}}},
      .playCounter = columns_.key("amazing"),
      .best = Record::highestScore(columns_.key("bestNumMode10")),
      .help = Help{.beginnerKey = columns_.key("beginnerMode10"),
                   .hint = {"Use all your fingers, do not miss one tile.", "燃烧吧小宇宙，不要放过任何一个彩块儿"},
                   .hintSize = {33, 35}},
      .exits = {.retry = Exits::kInstantRetry},
  };
}

StreamBoard::Rules Mode10::boardRules() const {
  return StreamBoard::gridRules(columns_.value(), static_cast<float>(27 - 2 * columns_.value()), 0.005f);
}

}  // namespace tessaly

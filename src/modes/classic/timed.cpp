/*
 * Gives CountdownMode four lengths, chosen by the sub-mode, each with its own record key. Tiles
 * are the score, and five of them earn a diamond.
 */
#include "modes/classic/timed.h"

#include <fmt/core.h>

#include <array>

namespace tessaly {
namespace {

constexpr std::array kSeconds{10, 30, 60, 100};

}  // namespace

ModeTraits Mode3::traits() const {
  // A sub-mode outside the table gets the caption of the last entry, 100.
  const bool known = subMode_.isIn(kSeconds);
  return {
      .title = {"Timed Mode", "限时模式"},
      .caption = numberCaption(fmt::format("{}\"", known ? subMode_.pick(kSeconds) : kSeconds.back())),
      .playCounter = known ? fmt::format("time_{}", subMode_.pick(kSeconds)) : "",
      .best = Record::highestScore(subMode_.key("bestNumMode3")),
      .help = Help{.beginnerKey = subMode_.key("beginnerMode3"),
                   .hint = {"Get tiles as many as you can in 30 seconds.", "30秒内尽可能拿到更多的彩块儿."},
                   .hintSize = {29, 35}},
  };
}

// At 60 ticks a second, 30 on this clock last about 35 real seconds.
void Mode3::CreateTiles() { createBoardAndClock(static_cast<float>(subMode_.pick(kSeconds)), kClassicClockStep); }

void Mode3::GameOver() { showResult({.color = {9, 142, 72}, .score = tilesDone(), .diamonds = tilesDone() / 5}); }

}  // namespace tessaly

/*
 * Turns the stopwatch game of TimeTrial into four sizes: the sub-mode picks the tile target and
 * gives the record and help keys their own names. The share button gets the best time here, not
 * that of the run.
 */
#include "modes/classic/classic.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace tessaly {
namespace {

// TimeTrial::Win pays a fifth of the target, so these earn 4, 10, 20 and 40 diamonds.
constexpr std::array kTargets{20, 50, 100, 200};

}  // namespace

int Mode1::target() const { return subMode_.pick(kTargets); }

ModeTraits Mode1::traits() const {
  return {
      .title = {"Classic Mode", "经典模式"},
      .caption = numberCaption(std::to_string(target())),
      .playCounter = subMode_.isIn(kTargets) ? fmt::format("classic_{}", target()) : "",
      .best = Record::lowestTime(subMode_.key("bestTimeMode1")),
      .help = Help{.beginnerKey = subMode_.key("beginnerMode1"),
                   .title = {"Tessaly", "泰萨丽"},
                   .titleSize = 56,
                   .hint = {fmt::format("Get {} tiles as soon as possible.", target()),
                            fmt::format("用最快速度完成{}个彩块儿.", target())}},
  };
}

// The best time, this run included.
double Mode1::sharedTime() const { return board().isFinished() ? std::min<double>(best(), elapsed()) : best(); }

}  // namespace tessaly

/*
 * Dresses a TimeTrial in its own colours: tiles take theirs at random from one set of four, and
 * the panel of a finished run gets stripes from another.
 */
#include "modes/classic/colorful.h"

#include <array>

namespace tessaly {
namespace {

constexpr std::array kPalette{Rgb{0, 203, 31}, Rgb{0, 187, 164}, Rgb{255, 41, 77}, Rgb{255, 112, 0}};
constexpr std::array kStripes{Rgb{210, 108, 235}, Rgb{102, 219, 60}, Rgb{32, 175, 248}, Rgb{255, 154, 13}};

}  // namespace

// The 50 is typed into the hints, while the board takes target(), so both change together.
ModeTraits Mode8::traits() const {
  return {
      .title = {"Colorful Mode", "多彩模式"},
      .playCounter = "colorful",
      .best = Record::lowestTime("bestTimeColorful"),
      .help = Help{.beginnerKey = "beginnerMode8",
                   .hint = {"Get 50 colorful tiles as soon as possible.", "用最快速度完成50个彩色块儿."}},
      .exits = {.returnPage = MenuPage::Second},
      .background = {220, 220, 220},
  };
}

Rgb Mode8::nextTileColor() { return random().pick(kPalette); }

void Mode8::decorate(ResultPanel& panel) { panel.addStripes(kStripes); }

}  // namespace tessaly

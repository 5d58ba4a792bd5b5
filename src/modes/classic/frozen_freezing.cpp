/*
 * Sets up a CoveredTrial with a single coat, so one tap bares an iced tile and the next one counts
 * it.
 */
#include "modes/classic/frozen_freezing.h"

#include <array>

namespace tessaly {
namespace {

// Cover holds a span on this array, not a copy, so the array has to outlive the mode.
constexpr auto kCoats = std::to_array<CoveredTrial::Coat>({{9, "IceBlock.png"}});

}  // namespace

Mode15::Mode15(Context& context)
    : CoveredTrial(context, {.coats = kCoats, .burst = "bombParticleIce.plist", .backdrop = "IceBlockBig.jpg"}) {}

ModeTraits Mode15::traits() const {
  return {
      .title = {"Frozen Mode", "冰封模式"},
      .caption = Caption{.text = {"FREEZING", "冰冻"}, .offset = {{0.5f, 0.56f}, {0.5f, 0.64f}}},
      .playCounter = "frozen_freezing",
      .best = Record::lowestTime("bestTimeMode15"),
      .help = Help{.beginnerKey = "beginnerMode15",
                   .hint = {"Break the ice and get 50 tiles as soon as possible.", "敲碎冰块并快速完成50个块儿."},
                   .hintSize = {29, 35}},
  };
}

}  // namespace tessaly

/*
 * Sets up a CoveredTrial with two coats, so a covered tile takes three taps: two for the stone and
 * one that counts.
 */
#include "modes/classic/stoney.h"

#include <array>

namespace tessaly {
namespace {

// Outermost first. The tags must differ, because a tile's tag alone tells which coat it wears.
constexpr auto kCoats = std::to_array<CoveredTrial::Coat>({{9, "stoneBlock.jpg"}, {99, "stoneBlock2.png"}});

}  // namespace

Mode35::Mode35(Context& context)
    : CoveredTrial(context, {.coats = kCoats, .burst = "bombParticleStone.plist", .backdrop = "stoneBlockBig.jpg"}) {}

ModeTraits Mode35::traits() const {
  return {
      .title = {"Stoney Mode", "顽石模式"},
      .playCounter = "stoney",
      .best = Record::lowestTime("bestTimeMode35"),
      .help = Help{.beginnerKey = "beginnerMode35",
                   .hint = {"Break stones and get 50 tiles as soon as possible.", "击碎顽石并快速完成50个块儿."},
                   .hintSize = {30, 35}},
      .exits = {.returnPage = MenuPage::Second},
  };
}

}  // namespace tessaly

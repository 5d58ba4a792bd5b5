/*
 * Runs the stream sideways, with the side settled on the way in. sideEntrance flips a coin, stores
 * it under kIsRightKey and picks the transition; Mode18::boardRules later reads the same key and
 * rotates the board by 180 degrees for the left. Mode18c does not read the key and turns over by a
 * timer instead.
 */
#include "modes/variants/side.h"

#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "play/effects/turning.h"
#include "services/navigation.h"

namespace tessaly {
namespace {

constexpr std::string_view kIsRightKey = "isRight";

ModeTraits sideTraits(std::string_view suffix) {
  return {
      .title = {"Side Mode", "侧入模式"},
      .best = Record::highestScore(std::string("bestNumMode18").append(suffix)),
      .help = Help{.beginnerKey = std::string("beginnerMode18").append(suffix),
                   .hint = {"Tiles come from Left or Right side, Do not miss one.",
                            "侧入！飞一般的感觉,速度要越来越快了。"},
                   .hintSize = {29, 34}},
      .banner = ModeTraits::Banner::Hidden,
  };
}

}  // namespace

ModeTraits Mode18::traits() const {
  ModeTraits traits = sideTraits("");
  traits.playCounter = "side";
  return traits;
}

// The help is read from the right.
StreamBoard::Rules Mode18::boardRules() const {
  // The default of true applies as long as no entrance has stored a side.
  const bool isRight = isHelpShown() || settings().get(kIsRightKey, true);
  return {.speed = {12, 0.002f}, .rotation = isRight ? 0.0f : 180.0f, .axis = StreamBoard::Axis::Left};
}

ModeTraits Mode18c::traits() const { return sideTraits("c"); }

Parts Mode18c::parts() const { return {Turning::Rules{.every = 5s, .turn = 0.3s}}; }

StreamBoard::Rules Mode18c::boardRules() const { return {.speed = {10, 0.001f, 28}, .axis = StreamBoard::Axis::Left}; }

void Mode18c::Win() {
  hideTiles();
  showPoints(kPanelColor);
}

Transition sideEntrance(Context& context, Transition asked) {
  const bool isRight = context.random.getRandomNumber(0, 2) == 0;
  context.settings.set(kIsRightKey, isRight);
  // The flip is already stored at this point, so a replay that fades in can still change sides.
  if (asked.style == Transition::Style::FadeThroughBlack) return asked;
  return isRight ? kFromRight : kFromLeft;
}

}  // namespace tessaly

/*
 * Draws a gap's height and builds the pillars round it, the upper one first, adding both to the
 * inherited list that moves them.
 */
#include "play/boards/pillar_scroller.h"

namespace tessaly {

float PillarScroller::drawGapTop(Random& random) {
  // Whole-number arithmetic: a draw of 0 gives -1920 / 25 = -76, and one of 9 gives 6720 / 25 =
  // 268.
  const int offset = (random.getRandomNumber(0, 10) - 2) * 960 / 25;
  return static_cast<float>(0.6 * kHeight + offset);
}

PillarScroller::Pair PillarScroller::addPair(Node& field, const Gap& gap, Size pillar, Rgb color) {
  const auto addPillar = [&](float y, Barrier::State state) -> Barrier& {
    return add(field.add<Barrier>({.at = Vec2{gap.x, y}, .z = 1}, color, pillar, state));
  };
  return {addPillar(gap.top, Barrier::State::Scoring),
          addPillar(gap.top - pillar.height - gap.height, Barrier::State::Plain)};
}

}  // namespace tessaly

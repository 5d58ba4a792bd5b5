/*
 * Gives both pillars of a pair the same slow bob, so the gap moves but stays 260 high.
 */
#include "modes/flyjump/flappy_alive.h"

#include "engine/scene/actions.h"

namespace tessaly {

void Mode17b::Zhuzi() {
  const PillarScroller::Gap gap{kPillarStartX, PillarScroller::drawGapTop(random()), 260};
  const auto [upper, lower] = CreateZhuzi(gap);
  for (Node* pillar : {&upper, &lower}) pillar->run(bob(2s, {0, 300 * gap.bobDirection()}));
}

}  // namespace tessaly

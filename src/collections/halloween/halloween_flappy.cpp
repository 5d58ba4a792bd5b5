/*
 * Gives Flappy its Halloween record and hint keys, and changes what becomes of a pillar once it is
 * passed.
 */
#include "collections/halloween/halloween_flappy.h"

#include "engine/nodes/particles.h"

namespace tessaly {

ModeTraits HMode3::traits() const {
  return halloweenTraits(Mode17::traits(), Record::highestScore("bestNumHMode3"), "beginnerHMode3");
}

// Nearly gone, but still there to crash into.
void HMode3::passPillar(Node& pillar) {
  pillar.setOpacity(1);
  for (const auto& cap : pillar.children()) cap->setOpacity(1);
}

void HMode3::onPoint(const Node& pillar) {
  // `x()` counts as the pillar's left edge, so half the width leads to its middle.
  const float middle = pillar.x() + pillar.width() / 2;
  for (const float height : {0.75f * kHeight, kHeight / 3}) {
    add<Particles>({.at = Vec2{middle, height}, .z = 11, .scale = 1.7f}, "halloweenBat.plist");
  }
}

}  // namespace tessaly

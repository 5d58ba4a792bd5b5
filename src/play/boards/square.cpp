/*
 * Swaps a square for a particle burst, finding its centre by way of the screen because the two may
 * have different parents.
 */
#include "play/boards/square.h"

#include "engine/nodes/particles.h"

namespace tessaly {

void burstSquare(ColorLayer& square, const SquareLook& look, Node& layer) {
  square.setVisible(false);
  const Vec2 center = layer.toLocal(square.parent()->toScreen()(square.center()));
  layer.add<Particles>({.at = center, .z = 8, .scale = 1.3f}, look.burst);
}

}  // namespace tessaly

#include "play/boards/square.h"

#include "engine/nodes/particles.h"

namespace tessaly {

void burstSquare(ColorLayer& square, const SquareLook& look) {
  square.setVisible(false);
  square.parent()->add<Particles>({.at = square.center(), .z = 8, .scale = 1.3f}, look.burst);
}

}  // namespace tessaly

// Particle effects are written as the game reads them, so they are only checked and copied.
#pragma once

#include "bake/oven.h"

namespace tessaly::bake {

// Call this after the pictures are added: an effect's texture must be one of them.
void addParticles(Oven& oven, const Path& folder);

}  // namespace tessaly::bake

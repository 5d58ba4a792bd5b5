// Finds the sounds that a folder of sources describes. A .sounds file is read once; a .voice file is read once for each
// note of the game's scale, with {{code}} and {{note}} filled in.
#pragma once

#include "bake/oven.h"
#include "bake/sound/sound_font.h"

namespace tessaly::bake {

// The font must live until the oven has baked.
void addSounds(Oven& oven, const Path& folder, SoundFont& font);

}  // namespace tessaly::bake

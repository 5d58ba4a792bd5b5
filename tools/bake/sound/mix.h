// From a sound's description to its finished samples: layers, room, level and a clean end.
#pragma once

#include "bake/sound/sound.h"
#include "bake/sound/sound_font.h"

namespace tessaly::bake {

Samples mix(const Sound& sound, SoundFont& font);

}  // namespace tessaly::bake

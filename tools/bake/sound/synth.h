// The synthesiser: a source, then filters, drive and an envelope.
#pragma once

#include <random>

#include "bake/sound/sound.h"
#include "bake/sound/sound_font.h"

namespace tessaly::bake {

// One stroke of a layer. Its peak is the layer's gain, whatever the source and the filters.
Samples strike(const Layer& layer, const Glide& pitch, SoundFont& font, std::mt19937& random);

}  // namespace tessaly::bake

// Reads the language of the sound sources, which docs/replacing-an-asset.md describes.
#pragma once

#include "bake/sound/sound.h"

namespace tessaly::bake {

std::vector<Sound> readSounds(const std::string& script);

}  // namespace tessaly::bake

// Samples as the bytes of a sound file.
#pragma once

#include <string>

#include "bake/sound/samples.h"

namespace tessaly::bake {

std::string encodeWav(const Samples& samples);
std::string encodeMp3(const Samples& samples);

}  // namespace tessaly::bake

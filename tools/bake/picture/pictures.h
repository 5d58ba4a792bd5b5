// Finds the pictures that a folder of sources describes: single SVGs, families and sheets.
#pragma once

#include "bake/oven.h"

namespace tessaly::bake {

void addPictures(Oven& oven, const Path& folder);

}  // namespace tessaly::bake

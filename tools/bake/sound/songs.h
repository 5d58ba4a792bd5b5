// A song is written as note names and baked into a plist of note codes, keyed by position from "1".
#pragma once

#include "bake/oven.h"

namespace tessaly::bake {

void addSongs(Oven& oven, const Path& folder);

}  // namespace tessaly::bake

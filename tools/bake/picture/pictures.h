// Finds the pictures that a folder of sources describes: single SVGs, families and sheets.
#pragma once

#include "bake/oven.h"

namespace tessaly::bake {

void addPictures(Oven& oven, const Path& folder);

// After a bake of `folder`, the table of the sides of every baked picture in it, by which the game knows what a
// picture put in the place of one is drawn at. A file that the bake makes and that is not baked now, such as a picture
// put in its place, keeps the sides that the table gave it.
void writeSideTable(const Oven& oven, const Path& folder);

}  // namespace tessaly::bake

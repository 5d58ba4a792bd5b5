#pragma once

#include "menu/menu_strip.h"

namespace tessaly {

/// Under the tiles of each mode page: the way back, the random jump and the way on.
void addNavigationRows(MenuStrip& strip);

}  // namespace tessaly

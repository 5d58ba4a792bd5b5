#pragma once

#include "menu/menu_strip.h"

namespace tessaly {

/// The three pages of tiles. Each tile starts a mode, or opens the sub-menu of a family of them.
void addModePages(MenuStrip& strip);

}  // namespace tessaly

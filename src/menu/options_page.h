#pragma once

#include "menu/menu_strip.h"

namespace tessaly {

/// Seven rows as wide as the window, among them the choice of voice and the way to the songs.
void addOptionsPage(MenuStrip& strip);

}  // namespace tessaly

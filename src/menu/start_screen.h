#pragma once

#include "menu/menu_strip.h"

namespace tessaly {

/// The logo on a checkerboard, the start button, the ways to the other screens, and the balance.
void addStartScreen(MenuStrip& strip);

}  // namespace tessaly

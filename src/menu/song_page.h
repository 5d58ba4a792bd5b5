#pragma once

#include "menu/menu_strip.h"

namespace tessaly {

/// The list on which the player picks, and hears, the song that the taps will play.
void addSongPage(MenuStrip& strip);

}  // namespace tessaly

// What a visit to the menu stores for the rest of the game, and what the rest of the game has stored for it.
#pragma once

#include "menu/menu_strip.h"

namespace tessaly {

/// The version and the numbers that the modes read. Call it first: every `versioned` key depends on it.
void storeGameSettings(Settings& settings);
/// A new version starts with the piano and a random tile colour.
void storeFirstStartChoices(Settings& settings);
/// Notes when the menu first appeared after this launch.
void stampLaunch(Settings& settings, const Clock& clock);
/// The page that the last screen asked for. The wish holds for one visit only.
StripPage takeReturnPage(Settings& settings);

}  // namespace tessaly

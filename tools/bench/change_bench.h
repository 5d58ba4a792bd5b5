// What a player sees of the changes between screens: a mode opened from its menu, played to its panel, retried, left
// for the menu and opened again, in a window and at the game's own pace.
#pragma once

#include <span>

#include "app/screens.h"
#include "platform/desktop/desktop.h"

namespace tessaly {

/// Measures the changes only.
inline constexpr const char* kChangesFlag = "--changes";

/// Goes through the screens in one game, as a player would, and prints a row for each and the figures over all.
void printChanges(Desktop& desktop, std::span<const ScreenEntry* const> screens);

}  // namespace tessaly

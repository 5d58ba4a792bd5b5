#pragma once

#include "play/frame/help_overlay.h"
#include "play/frame/result_panel.h"

namespace tessaly {

/// The caption of a game on a grid of `columns` × `columns`: "4 x 4", "第四层". Ten for anything outside 2 to 10.
Caption gridCaption(int columns);
/// A caption in the size and place of the grid's.
Caption gridCaption(Localized<std::string> name);
/// The hint of the games on a grid: all fingers, and not one tile missed.
Help gridHelp(std::string beginnerKey);

}  // namespace tessaly

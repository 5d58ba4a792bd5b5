#pragma once

#include "engine/scene/context.h"

namespace tessaly {

/// Saves the screen, under a frame and the game's title band, for the host to share. The screen is left as it was.
void saveSharePicture(Context& context);

}  // namespace tessaly

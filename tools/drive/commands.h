#pragma once

#include <string>

#include "drive/game.h"

namespace tessaly {

/// Carries out one line of the driver's language (docs/driver.md) and gives its line of JSON, without the newline.
std::string runCommand(Game& game, const std::string& line);

}  // namespace tessaly

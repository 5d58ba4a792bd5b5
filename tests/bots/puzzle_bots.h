#pragma once

#include <memory>

#include "bots/bot.h"

namespace tessaly {

/// Taps the ball of the outer ring whose colour none of its neighbours has.
std::unique_ptr<Bot> makeRotateBot(Game& game);

}  // namespace tessaly

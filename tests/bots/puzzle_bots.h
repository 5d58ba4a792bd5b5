#pragma once

#include <memory>

#include "bots/bot.h"

namespace tessaly {

/// Taps the ball of the outer ring whose colour none of its neighbours has.
std::unique_ptr<Bot> makeRotateBot(Game& game);
/// Taps the cell whose colour none of the others has; to lose, it only starts the clock and waits.
std::unique_ptr<Bot> makeEagleBot(Game& game);
/// Watches the tiles light up and, once they have stayed dark a moment, taps them again in that order.
std::unique_ptr<Bot> makeOrderBot(Game& game);

}  // namespace tessaly

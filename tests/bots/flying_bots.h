#pragma once

#include <memory>

#include "bots/bot.h"

namespace tessaly {

/// Any Flappy, and Circle. It keeps count of where the ball is while that cannot be seen.
std::unique_ptr<Bot> makePillarBot(Game& game);
std::unique_ptr<Bot> makeGroundBot(Game& game);
std::unique_ptr<Bot> makeUpBot(Game& game);
std::unique_ptr<Bot> makeSwingBot(Game& game);

}  // namespace tessaly

#pragma once

#include <memory>

#include "bots/bot.h"

namespace tessaly {

/// Any Flappy, and Circle. It keeps count of where the ball is while that cannot be seen.
std::unique_ptr<Bot> makePillarBot(Game& game);
/// The same, for a game turned upside down, whose ball and pillars it sees turned back.
std::unique_ptr<Bot> makeTurnedPillarBot(Game& game);
std::unique_ptr<Bot> makeGroundBot(Game& game);
std::unique_ptr<Bot> makeUpBot(Game& game);
std::unique_ptr<Bot> makeSwingBot(Game& game);

}  // namespace tessaly

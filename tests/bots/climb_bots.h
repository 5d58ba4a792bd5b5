#pragma once

#include <memory>

#include "bots/bot.h"

namespace tessaly {

/// Crossy: hops a row forward whenever the next row stays clear, and steps aside or back from a car that comes.
std::unique_ptr<Bot> makeCrossyBot(Game& game);
/// Doodle: tilts the ball over the platform it will land on, and over a pick-up where it can.
std::unique_ptr<Bot> makeDoodleBot(Game& game);
/// Dodge: keeps a finger down below and drags the ball to the safest place above, or to the coin where that is safe.
std::unique_ptr<Bot> makeDodgeBot(Game& game);

}  // namespace tessaly

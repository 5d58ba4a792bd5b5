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
/// Remembers the box that stood in the middle and answers whether the next one is of its kind.
std::unique_ptr<Bot> makeMemoryBot(Game& game);
/// Keeps a finger down and moves it onto one flying fruit a tick, clear of bombs; strokes across the pomegranate.
std::unique_ptr<Bot> makeFruitCutBot(Game& game);

}  // namespace tessaly

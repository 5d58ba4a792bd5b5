#pragma once

#include <memory>

#include "bots/bot.h"

namespace tessaly {

/// Surfer: knocks a block back when its flight keeps the ball clear.
std::unique_ptr<Bot> makeSurferBot(Game& game);
/// Two-player Surfer: the bottom player plays well, the top one lets the blocks be.
std::unique_ptr<Bot> makeSurferVersusBot(Game& game);
/// Two-player Surfer with both players playing well.
std::unique_ptr<Bot> makeSurferPairBot(Game& game);

/// Narrow: drags the ball to where the boxes leave it longest alone; to lose, under the nearest box.
std::unique_ptr<Bot> makeNarrowBot(Game& game);

/// Tmove: one swipe a touch, to the cell nearest the coin that no black ball will cross soon.
std::unique_ptr<Bot> makeTmoveBot(Game& game);

/// Pass: slides the comb off the lane of the next block to reach it.
std::unique_ptr<Bot> makePassBot(Game& game);

/// Spring: turns the ball round when the way it goes would meet a block and the other way would not.
std::unique_ptr<Bot> makeSpringBot(Game& game);

/// Ring: turns the ball round when going on would meet a block sooner than going back.
std::unique_ptr<Bot> makeRingBot(Game& game);

}  // namespace tessaly

#pragma once

#include <memory>

#include "bots/bot.h"

namespace tessaly {

/// Drops each brick right onto the last, for a PERFECT every time.
std::unique_ptr<Bot> makeTowerBot(Game& game);
/// Holds for as many ticks as the stick needs to end in the platform's middle, by feel, as the stick may be unseen.
std::unique_ptr<Bot> makeStickBot(Game& game);
/// Parts the pair for a tile pair that meets in the middle, and closes it for one at the edges.
std::unique_ptr<Bot> makeForceBot(Game& game);
/// Swipes out of the lane of the red tile that comes.
std::unique_ptr<Bot> makeRunningBot(Game& game);
/// Swipes each row of its board until it answers the target, the same or as a mirror image.
std::unique_ptr<Bot> makeSweepSameBot(Game& game);
std::unique_ptr<Bot> makeSweepMirrorBot(Game& game);
/// Taps the ball from wall to wall through the gaps between the spikes.
std::unique_ptr<Bot> makeSpikesBot(Game& game);
/// Holds the half of the window that takes the ball to the next gate, through an edge where none is closed.
std::unique_ptr<Bot> makeRadicalBot(Game& game);

}  // namespace tessaly

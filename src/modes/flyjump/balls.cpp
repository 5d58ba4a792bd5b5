/*
 * Picks one of ball01.png to ball04.png, as the draw leaves out its upper bound.
 */
#include "modes/flyjump/balls.h"

#include <fmt/core.h>

namespace tessaly {

PictureName drawBall(Random& random) { return fmt::format("ball0{}.png", random.getRandomNumber(0, 4) + 1); }

}  // namespace tessaly

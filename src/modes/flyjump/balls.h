#pragma once

#include "engine/core/random.h"
#include "play/boards/small_ball.h"

namespace tessaly {

/// One of the four big balls, which are shown much scaled down.
PictureName drawBall(Random& random);

}  // namespace tessaly

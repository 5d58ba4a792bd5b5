#pragma once

#include "engine/scene/director.h"

namespace tessaly {

/// Side plays from the left or the right by the flip of a coin, stored as "isRight", and moves in from that side,
/// however it is opened.
Transition sideEntrance(Context& context, Transition asked);

}  // namespace tessaly

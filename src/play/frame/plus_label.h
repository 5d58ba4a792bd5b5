#pragma once

#include "engine/scene/node.h"

namespace tessaly {

/// Above everything but the help and the thanks.
inline constexpr int kPlusLabelDepth = 999;

/// "+1" where a pick-up was taken: it rises and fades in half a second, then goes.
void addPlusLabel(Node& parent, Vec2 at, int points);

}  // namespace tessaly

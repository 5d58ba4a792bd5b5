#pragma once

#include "engine/scene/node.h"

namespace tessaly {

/// Jolts `view` up and down for 0.4 s and leaves it where it was.
void CameraShockBig(Node& view, float strength);

/// The jolt of a new record or a crash.
inline void BiankuangCameraShock(Node& view) { CameraShockBig(view, 2.5f); }

}  // namespace tessaly

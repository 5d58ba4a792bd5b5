#include "play/effects/quake.h"

#include "play/effects/camera_shock.h"

namespace tessaly {

Quake::Quake(Context& context, float strength, std::function<void()> aftershock)
    : Node(context), strength_(strength), aftershock_(std::move(aftershock)) {}

void Quake::Earthquake() {
  CameraShockBig(*parent(), strength_);
  if (aftershock_) after(0.2s, aftershock_);
}

}  // namespace tessaly

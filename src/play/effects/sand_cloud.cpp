/*
 * Moves the cloud by a fixed step each tick and flips the step's sign at either end of its path.
 */
#include "play/effects/sand_cloud.h"

namespace tessaly {

SandCloud::SandCloud(Context& context, PartHost& host, const Rules& rules)
    : Part(context, host),
      cloud_(host.view().add<Sprite>({.z = rules.z, .scale = Scale{1, 2}}, "cloudMask.png")),
      speed_(rules.speed),
      top_(kHeight + 1.5f * cloud_.height()) {
  cloud_.setPosition({kWidth / 2, top_});
}

void SandCloud::stop() {
  unscheduleAll();
  cloud_.setVisible(false);
}

// It turns a step beyond either end.
void SandCloud::cloudMoving() {
  cloud_.shift({0, -speed_});
  // The next step returns to the height before, which was within range, so the sign flips once at
  // each end.
  if (cloud_.y() < kHeight / 4 || cloud_.y() > top_) speed_ = -speed_;
}

}  // namespace tessaly

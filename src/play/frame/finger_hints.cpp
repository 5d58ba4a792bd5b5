/*
 * Lays hint sprites on a parent and keeps bare pointers to them, so the hints must still exist
 * when `fadeAway` runs.
 */
#include "play/frame/finger_hints.h"

#include "engine/scene/actions.h"

namespace tessaly {

Sprite& FingerHints::addFinger(Node& parent, std::string_view frame, Placement placement) {
  placement.z = 9;
  auto& finger = parent.add<Sprite>(placement, PictureName{frame, "helpFingers.plist"});
  add(finger);
  return finger;
}

void FingerHints::fadeAway() const {
  for (Node* hint : hints_) hint->run(fadeOut(fade_));
}

}  // namespace tessaly

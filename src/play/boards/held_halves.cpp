/*
 * Remembers the half each finger came down on and works out the leading way from that. Halves are
 * -1 and 1, so a minus sign gives the other one.
 */
#include "play/boards/held_halves.h"

#include <algorithm>

namespace tessaly {

HeldHalves::Way HeldHalves::press(int finger, float x) {
  way_ = x < split_ ? -1 : 1;
  fingers_[finger] = way_;
  return way_;
}

HeldHalves::Way HeldHalves::release(int finger) {
  const auto found = fingers_.find(finger);
  if (found == fingers_.end()) return way_;
  const Way half = found->second;
  fingers_.erase(found);
  // With a left finger down before a right one, lifting the right gives -1.
  if (held(-half) > 0) return way_ = -half;
  return way_ = held(half) > 0 ? half : 0;
}

int HeldHalves::held(Way half) const {
  return static_cast<int>(
      std::ranges::count_if(fingers_, [half](const auto& finger) { return finger.second == half; }));
}

}  // namespace tessaly

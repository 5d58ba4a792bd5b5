// Steering by holding one half of the window or the other.
#pragma once

#include <map>

#include "engine/core/geometry.h"

namespace tessaly {

/// Which way a player steers who holds the left or the right half of the window, with any number of fingers. The half
/// touched last leads. When a finger lifts, the other half leads if it is still held, else its own half if it is, and
/// else nothing moves. A finger counts for the half it came down on, wherever it lifts.
class HeldHalves {
 public:
  /// -1 to the left, 1 to the right, 0 standing.
  using Way = int;

  /// Halves that meet at `split`, in the space that the fingers are given in.
  explicit HeldHalves(float split = kWidth / 2) : split_(split) {}

  /// A finger comes down at `x`. Gives the new way.
  Way press(int finger, float x);
  /// Gives the new way. A finger that never came down changes nothing.
  Way release(int finger);

  Way way() const { return way_; }
  /// How many fingers hold that half.
  int held(Way half) const;

 private:
  float split_;
  std::map<int, Way> fingers_;
  Way way_ = 0;
};

}  // namespace tessaly

#pragma once

#include "engine/core/random.h"
#include "play/boards/barrier.h"
#include "play/boards/obstacles.h"

namespace tessaly {

/// Pairs of pillars, one above a gap and one below, that come in from the right.
class PillarScroller : public Obstacles {
 public:
  struct Gap {
    float x;
    float top;
    float height;

    /// A gap that bobs sets off towards the middle of the window: -1 is down.
    float bobDirection() const { return top > kHeight / 2 + height ? -1 : 1; }
  };
  struct Pair {
    Barrier& upper;
    Barrier& lower;
  };

  /// One of ten heights for the upper edge of a gap.
  static float drawGapTop(Random& random);

  Pair addPair(Node& field, const Gap& gap, Size pillar, Rgb color);
};

}  // namespace tessaly

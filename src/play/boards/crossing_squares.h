#pragma once

#include <vector>

#include "play/boards/lanes.h"
#include "play/boards/square.h"
#include "services/color_manage.h"

namespace tessaly {

/// In each lane a big and a small square slide towards each other; only the big one can jump clear of the other.
class CrossingSquares final : public Layer {
 public:
  enum class Outcome { Nothing, Crossed, Collided };

  /// A broken square bursts on `bursts`.
  CrossingSquares(Context& context, int laneCount, float speed, ColorManage& colors, Node& bursts);

  /// Makes the square of that lane and that half of the screen jump. False if none does.
  bool jumpAt(Vec2 onScreen);
  /// One tick. `Crossed` comes once a set, when the pairs of all lanes have passed each other untouched.
  Outcome step();

  float lowestLine() const { return lanes_.lines().front(); }
  /// From a meeting in the middle until the big squares have left.
  Seconds timeToClear() const;

 private:
  struct Side {
    JumpLock* lock = nullptr;
    ColorLayer* square = nullptr;
  };
  struct Lane {
    float line;
    const SquareLook* look;
    Side left;
    Side right;
    bool broken = false;
  };

  void createPair(Lane& lane, float extraDistance);
  bool collide(Lane& lane);

  Lanes lanes_;
  float speed_;
  ColorManage& colors_;
  Node& bursts_;
  std::vector<Lane> pairs_;
};

}  // namespace tessaly

#pragma once

#include "modes/flyjump/distance_mode.h"
#include "play/boards/lanes.h"
#include "play/boards/square.h"

namespace tessaly {

/// Swap: a square on a wall, with stones falling along both faces. A touch on its side hops; on the other it swaps
/// sides.
class Mode53 : public DistanceMode {
 public:
  using DistanceMode::DistanceMode;

  bool onTouchBegan(const Touch& touch) override;

 private:
  ModeTraits traits() const override;
  void CreateTiles() override;
  void createStone() override;
  void AutoMoved() override;
  void Win() override { showDistance(20); }

  const SquareLook& look_ = random().pick(kSquareLooks);
  JumpLock& kid1Jump_ = add<JumpLock>({}, 0.5s);
  ColorLayer* kid1_ = nullptr;
};

}  // namespace tessaly

#pragma once

#include <vector>

#include "modes/flyjump/distance_mode.h"
#include "play/boards/lanes.h"
#include "play/boards/looping_ground.h"

namespace tessaly {

/// Jumping: a ball runs in each of one to four lanes, and a touch in its lane makes it jump the stones.
class Jumping : public DistanceMode {
 public:
  Jumping(Context& context, int laneCount);

  void onTouches(TouchPhase phase, std::span<const Touch> touches) override;

 private:
  struct Runner {
    Sprite* kid;
    JumpLock* lock;
    LoopingGround* ground;
  };

  ModeTraits traits() const override;
  void CreateTiles() override;
  void createStone() override;
  void AutoMoved() override;
  void Win() override;

  LoopingGround& addGround(float line);
  void kidsJump(Node& kid);
  void StartPosUpdate() { everyTick(&Jumping::BgPosUpate); }
  void BgPosUpate();

  int laneCount_;
  Lanes lanes_;
  std::vector<Runner> runners_;
};

template <int kLanes>
struct JumpingOn final : Jumping {
  explicit JumpingOn(Context& context) : Jumping(context, kLanes) {}
};
using Mode23a = JumpingOn<1>;
using Mode23b = JumpingOn<2>;
using Mode23c = JumpingOn<3>;
using Mode23d = JumpingOn<4>;

}  // namespace tessaly

#pragma once

#include "play/families/fire_mode.h"

namespace tessaly {

/// Fire, marksman: a hundred bullets. A shot that flies spends one, and the run ends at the tick after the last has
/// flown, or at a missed tile.
class Mode25b : public FireMode {
 public:
  using FireMode::FireMode;

 private:
  ModeTraits traits() const override;
  Rules fireRules() const override {
    return {.speed = {8, 0.005f, 34}, .finger = "helpFinger3.png", .laterLines = {.tag = 11}};
  }
  void addReadouts() override;
  void onRunStarted() override;
  void onFired(const Cannon::Shot& shot) override;

  void updateBulletNums();

  int ammo_ = 100;
  std::optional<ScorePlate> ammoPlate_;
};

}  // namespace tessaly

#pragma once

#include "modes/flyjump/rows_mode.h"

namespace tessaly {

/// Swing: the ball drifts sideways ever faster, and each tap reverses the pull. For a master, hammers guard the gaps.
class Mode31 : public RowsMode {
 public:
  using RowsMode::RowsMode;

 private:
  ModeTraits traits() const override;
  void CreateTiles() override;
  Seconds pillarInterval() const override { return 1.8s; }
  void onRunStarted() override;
  void onTap() override;
  void Zhuzi() override { CreateZhuzi(1.4f * kHeight); }
  void AutoMoved() override;
  void HoresDown() override;
  void HoresDownGround() override;
  void Score() override;
  float crashShake() const override { return 1.2f; }
  void onCrash() override { ballWing_->stopAllActions(); }
  void drop(float way) override;
  void onLanded() override;
  void GameOver2() override;

  void CreateZhuzi(float y);
  void addHammer(Vec2 pivot, Rgb color);

  const SubModeChoice subMode_{settings(), "modeNumSwing", 1};
  Obstacles hammers_;
  Node* ballWing_ = nullptr;
  float swingSpeed_ = 0;
  float swingAccel_ = 0;  ///< 0 until the first tap.
  bool eyeOnRight_ = true;
};

}  // namespace tessaly

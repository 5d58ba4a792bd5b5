#pragma once

#include "play/boards/planet.h"
#include "play/frame/finger_hints.h"
#include "play/frame/mode_frame.h"

namespace tessaly {

/// Surfer: a ball circles a planet, blocks pop out in its way, and each tap knocks one back in for a point.
class Mode65 : public ModeFrame {
 public:
  using ModeFrame::ModeFrame;

  bool onTouchBegan(const Touch& touch) override;

 private:
  ModeTraits traits() const override;
  void CreateTiles() override;

  void selectBox();
  void step();
  void ballCollision();
  void rushScore();
  void GameOver();

  const SubModeChoice subMode_{settings(), "modeNumMode65", 1};
  Planet* planet_ = nullptr;
  Label* scoreLabel_ = nullptr;
  FingerHints fingers_;
  float orbitAngle_ = 0;
  int colourChanges_ = 0;
  int score_ = 0;
};

}  // namespace tessaly

#pragma once

#include <vector>

#include "play/boards/balls.h"
#include "play/frame/mode_frame.h"
#include "play/frame/readouts.h"

namespace tessaly {

/// One of Dodge's boxes: a tinted pixel stretched to its size, flying at a steady speed.
class Box60 final : public VelocitySprite {
 public:
  Box60(Context& context, Vec2 velocity, Size size);

  Size boxSize;
};

/// Dodge: boxes fly through the upper half and bounce off its edges; a finger in the lower half drags the ball among
/// them. The score counts half-seconds alive, each coin taken is a diamond, and the first box that touches ends it.
class Mode60 : public ModeFrame {
 public:
  using ModeFrame::ModeFrame;

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;

 protected:
  ModeTraits traits() const override;
  Parts parts() const override;
  void CreateTiles() override;
  virtual void GameOver();

  const SubModeChoice subMode = SubModeChoice(settings(), "modeNumDodge", 1).within(1, 4);
  float midline = kHeight / 2;
  int score = 0;
  int coinsCollected = 0;

 private:
  void GameMode();
  void step();
  void addCoin();
  void coinCollosion();
  void ballCollosion();
  void rushScore();

  bool waitingForTouch_ = true;
  SmallBall* ball_ = nullptr;
  float ballRadius_ = 0;
  Rgb boxColor_;
  std::vector<Box60*> boxes_;
  Sprite* coin_ = nullptr;
  std::optional<ScorePlate> scorePlate_;
  Label* bigScoreLabel_ = nullptr;
};

}  // namespace tessaly

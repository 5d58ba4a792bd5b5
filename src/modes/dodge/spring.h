#pragma once

#include "engine/nodes/particles.h"
#include "play/boards/trailed_blocks.h"
#include "play/frame/finger_hints.h"
#include "play/frame/mode_frame.h"

namespace tessaly {

/// Spring: a ball bounces between two rubber bands and a tap turns it round. It takes the coin at one band and then at
/// the other, out of the way of the blocks that cross between them.
class Mode72 : public ModeFrame {
 public:
  using ModeFrame::ModeFrame;

  bool onTouchBegan(const Touch& touch) override;

 private:
  ModeTraits traits() const override;
  void CreateTiles() override;

  void diamondMoveAct();
  void step();
  void createMonster();
  void getIntegralAndSetScoreImage();
  void bounce(Sprite& band);
  void crash();
  void GameOver();

  const SubModeChoice subMode_{settings(), "modeNumMode72", 1};
  Sprite* ball_ = nullptr;
  Particles* ballTail_ = nullptr;
  Sprite* upperBand_ = nullptr;
  Sprite* lowerBand_ = nullptr;
  Sprite* coin_ = nullptr;
  Rgb ballColour_;
  TrailedBlocks blocks_;
  Label* scoreLabel_ = nullptr;
  FingerHints fingers_;
  int rows_ = 0;
  bool ballMovingDown_ = true;
  bool coinAtTop_ = true;
  int framesSinceSpawn_ = 0;
  int diamondCount_ = 0;
  int score_ = 0;
};

}  // namespace tessaly

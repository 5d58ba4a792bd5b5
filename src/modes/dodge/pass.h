#pragma once

#include "play/boards/trailed_blocks.h"
#include "play/frame/finger_hints.h"
#include "play/frame/mode_frame.h"

namespace tessaly {

/// Pass: blocks fall down lanes onto a comb whose teeth cover every other lane; a tap slides the comb by a lane.
/// 6R, 8R and 10R have so many lanes.
class Mode73 : public ModeFrame {
 public:
  using ModeFrame::ModeFrame;

  bool onTouchBegan(const Touch& touch) override;

 private:
  ModeTraits traits() const override;
  void CreateTiles() override;

  ColorLayer& createDiamonds();
  void resetDiamondAct(ColorLayer& block);
  void downSpriteMoveAct();
  void step();
  void crash(ColorLayer& block);
  void GameOver();

  const SubModeChoice subMode_{settings(), "modeNumMode73", 1};
  float lane_ = 0;
  int laneCount_ = 6;
  float fallTime_ = 3.5f;
  float minFallTime_ = 1.5f;
  int framesSinceRelease_ = 0;
  int diamondCount_ = 0;
  ColorLayer* comb_ = nullptr;
  bool combAtLeft_ = true;
  TrailedBlocks blocks_;
  Label* scoreLabel_ = nullptr;
  FingerHints fingers_;
  int score_ = 0;
};

}  // namespace tessaly

#pragma once

#include <vector>

#include "play/frame/finger_hints.h"
#include "play/frame/mode_frame.h"
#include "play/frame/readouts.h"

namespace tessaly {

/// Tower: a brick slides to and fro above the tower and a tap drops it. What overhangs is cut off, a brick that lands
/// almost exactly on the last is worth two and keeps its width, and one that misses ends the run.
class Mode38 : public ModeFrame {
 public:
  using ModeFrame::ModeFrame;

  bool onTouchBegan(const Touch& touch) override;

 protected:
  ModeTraits traits() const override;
  void CreateTiles() override;
  /// The layer that holds the tower and scrolls with it.
  Layer& tower() const { return *towerLayer_; }

  virtual void Win();

  int score = 0;

 private:
  void createBasicBricks();
  void createBricks();
  void BrickMove();
  void putBrickOn();
  void deleteAndCreate(Vec2 position, int points);
  void BrickCut(float width, bool toRight, Vec2 position);
  void PerfectAni();
  void miss();

  Layer* towerLayer_ = nullptr;
  std::vector<ColorLayer*> bricks_;
  ColorLayer* movingBrick_ = nullptr;
  Label* perfectLabel_ = nullptr;
  std::optional<ScorePlate> scorePlate_;
  FingerHints fingers_;
  float brickWidth_ = 340;
  float nextRowY_ = 0;
  float slideSpeed_ = 4;
  Rgb brickColor_;
};

}  // namespace tessaly

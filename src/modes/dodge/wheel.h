#pragma once

#include "play/boards/balls.h"
#include "play/boards/held_halves.h"
#include "play/frame/auto_play_music.h"
#include "play/frame/finger_hints.h"
#include "play/frame/mode_frame.h"

namespace tessaly {

/// Wheel: a wheel of eight spokes turns over a column of balls, and from the first touch the song plays on by itself.
/// The halves steer a ball that is never seen; nothing scores and nothing ends. NORMAL and FASTER.
class Mode62 : public ModeFrame {
 public:
  using ModeFrame::ModeFrame;

  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  ModeTraits traits() const override;
  Parts parts() const override { return {AutoPlayMusic::Rules{}}; }
  void CreateTiles() override;

  void CreateBasicWheel();
  void AutoMoved();
  void updateBallPosX();
  void steer(HeldHalves::Way way);

  const SubModeChoice subMode_{settings(), "modeNumWheel", 1};
  HeldHalves halves_;
  SmallBall* ball_ = nullptr;
  Sprite* wheel_ = nullptr;
  FingerHints fingers_{1.5s};  ///< The hands linger a while.
  float ballVx_ = 0;
};

}  // namespace tessaly

#pragma once

#include <optional>
#include <vector>

#include "engine/nodes/sprite.h"
#include "play/frame/mode_frame.h"
#include "play/frame/readouts.h"

namespace tessaly {

/// Stick: a held finger grows a stick from the cliff's edge, and its release lays it down towards the next platform.
/// One that reaches the platform carries the ball across; one that falls short or long drops it. CLASSIC, THINNER
/// platforms at a fixed gap, FEELING with an unseen stick, and DROP, where the stick grows flat overhead and falls.
class Mode41 : public ModeFrame {
 public:
  using ModeFrame::ModeFrame;

  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  struct Rules;

 protected:
  ModeTraits traits() const override;
  void CreateTiles() override;

 private:
  const Rules& rules() const;
  float stickLength() const;
  void addPlatform();
  void setGroundReadyTrue() { groundReady_ = true; }
  void StickGrow();
  void StickGrowSound();
  void judge();
  void StickPutDown(bool snap, float scale);
  void putDownSound();
  void perfect();
  void PerfectAni();
  void BallMoving();
  void ResetCamera();
  void RemovePreGround();
  void BallMovingGameOver();
  void ballDown();
  void GameOver();

  const SubModeChoice subMode_{settings(), "modeNumStick", 1};
  std::vector<ColorLayer*> grounds_;
  Node* perfectMark_ = nullptr;
  Sprite* ball_ = nullptr;
  Sprite* stick_ = nullptr;
  Label* perfectLabel_ = nullptr;
  Label* bonusLabel_ = nullptr;
  std::optional<ScorePlate> scorePlate_;
  std::optional<int> growingFinger_;
  int score_ = 0;
  int growth_ = 1;  ///< In hundredths of the stick's full length.
  float nextGap_ = 0;
  float nextWidth_ = 0;
  float thinnerWidth_ = 300;
  float laidLength_ = 0;
  bool groundReady_ = false;
};

}  // namespace tessaly

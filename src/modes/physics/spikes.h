#pragma once

#include <vector>

#include "engine/nodes/particles.h"
#include "modes/physics/spikes_ball.h"
#include "play/frame/finger_hints.h"
#include "play/frame/mode_frame.h"
#include "play/frame/readouts.h"

namespace tessaly {

/// Spikes: a ball flies from wall to wall and falls; each tap lifts it. At every wall it scores, the spikes there
/// withdraw and new ones come out of the wall ahead. A spike, or the floor, ends the run; coins are diamonds.
class Mode54 : public ModeFrame {
 public:
  using ModeFrame::ModeFrame;

  bool onTouchBegan(const Touch& touch) override;

 protected:
  ModeTraits traits() const override;
  void CreateTiles() override;

 private:
  void drawUi();
  void createBall();
  void update();
  void bounce(bool offRight);
  void gradeArr(std::vector<Node*>& spikes, bool onRight, int count);
  void hide(std::vector<Node*>& spikes, bool onRight);
  void ballCollision();
  void coinCollosion();
  void addCoin();
  void gameIsOver();
  void updateBallTailParticle();
  void GameOver();

  Ball54* ball_ = nullptr;
  Particles* tail_ = nullptr;
  std::vector<Node*> leftSpikes_;
  std::vector<Node*> rightSpikes_;
  std::vector<Node*> fixedHazards_;
  Node* coin_ = nullptr;
  std::optional<ScorePlate> scorePlate_;
  FingerHints fingers_;
  Rgb hazardColor_;
  int score_ = 0;
  int coinsCollected_ = 0;
  int spikeCount_ = 3;
  bool started_ = false;
  bool gameEnded_ = false;
};

}  // namespace tessaly

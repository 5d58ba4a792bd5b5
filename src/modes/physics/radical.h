#pragma once

#include <vector>

#include "engine/nodes/particles.h"
#include "play/boards/balls.h"
#include "play/boards/held_halves.h"
#include "play/frame/finger_hints.h"
#include "play/frame/mode_frame.h"
#include "play/frame/readouts.h"

namespace tessaly {

/// Radical: rows of bars fall, each with one gate. Holding the left or the right half of the window slides the ball
/// that way, round the edges where no posts close them. Every row passed is a point, a coin in a gate a diamond, and
/// the first bar or post touched ends the run. NORMAL and FASTER.
class Mode55 : public ModeFrame {
 public:
  using ModeFrame::ModeFrame;

  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  /// The pieces of the walls carry these tags.
  enum class Piece { Post = 80, LeftBar = 9, RightBar = 90, PassedBar = 91 };

  struct Pace;

 protected:
  ModeTraits traits() const override;
  void CreateTiles() override;

 private:
  const Pace& pace() const;
  void CreateBasicWall();
  void addRow(float barsY, bool withPosts, bool withCoin);
  void addPiece(Piece piece, Vec2 at, Size size);
  void getGateNum();
  void showArrow(float y);
  void steer(HeldHalves::Way way);
  void AutoMoved();
  void gameLogic();
  void updateBallPosX();
  void autoPlayMusic() { musicManage.playMusic(); }
  void updateBallTailParticle();
  void addScoreAni(Vec2 at);
  void gameIsOver();
  void bombParticle();
  void Win();

  const SubModeChoice subMode_{settings(), "modeNumRadical", 1};
  HeldHalves halves_;
  std::vector<ColorLayer*> walls_;
  std::vector<Node*> coins_;
  SmallBall* ball_ = nullptr;
  Particles* tail_ = nullptr;
  Sprite* edgeArrow_ = nullptr;
  Label* plusLabel_ = nullptr;
  std::optional<ScorePlate> scorePlate_;
  FingerHints fingers_{1.5s};  ///< The hands linger a while.
  Rgb wallColor_;
  int score_ = 0;
  int coinsCollected_ = 0;
  int gate_ = 1;
  int lastGate_ = 3;
  float ballVx_ = 0;
  bool arrowPending_ = true;
};

}  // namespace tessaly

#pragma once

#include <functional>
#include <vector>

#include "engine/nodes/sprite.h"
#include "play/frame/finger_hints.h"
#include "play/frame/mode_frame.h"

namespace tessaly {

/// Tmove's board of three by three cells: the ball that swipes move a cell at a time, the coin, and the black balls
/// that cross the window along its rows and columns. It keeps the rules and tells its owner what happens.
class Box71 final : public Node {
 public:
  struct Callbacks {
    std::function<void()> coin, end, hit, move;
  };
  enum class Level { Easy, Hard };

  Box71(Context& context, Level level, Vec2 centre, Callbacks callbacks);

  /// The finger's travel since it came down. One touch moves the ball by one cell at most.
  void changeBallPostion(Vec2 swipe);
  void setMoveMode(bool moving) { moveMode_ = moving; }

 private:
  struct Lane {
    Vec2 from, to;
    float length;
  };

  Vec2 cellCentre(int col, int row) const;
  Vec2 getRandGridPos();
  void OnDiamondScore();
  void step();
  void spawn();
  void resume();
  Sprite& addEnemy();
  void send(Sprite& enemy, const Lane& lane, Seconds time);
  Lane column(int k, bool down) const;
  Lane row(int k, bool right) const;
  void hit(Sprite& enemy);

  Level level_;
  Callbacks callbacks_;
  Vec2 centre_;
  Sprite& ball_;
  Sprite& coin_;
  std::vector<Sprite*> enemies_;
  int ballCol_ = 1, ballRow_ = 1;
  int coinCol_ = 0, coinRow_ = 0;
  int coinCount_ = 0;
  float enemySpeed_ = 300;
  float spawnTimer_ = 0;
  float spawnInterval_ = 1.2f;
  bool spawning_ = true;
  bool pairs_ = false;
  int nextPause_ = 10;
  bool moveMode_ = false;
};

/// Tmove: swipe the ball from cell to cell onto the coin, out of the way of the black balls.
class Mode71 : public ModeFrame {
 public:
  using ModeFrame::ModeFrame;

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  ModeTraits traits() const override;
  void CreateTiles() override;
  void GameOver();

  const SubModeChoice subMode_{settings(), "modeNumMode71", 1};
  Box71* board_ = nullptr;
  Label* scoreLabel_ = nullptr;
  FingerHints fingers_;
  int score_ = 0;
};

}  // namespace tessaly

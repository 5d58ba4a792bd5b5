#pragma once

#include "play/frame/finger_hints.h"
#include "play/frame/mode_frame.h"
#include "play/frame/readouts.h"

namespace tessaly {

/// A ball among obstacles that keep coming. The first tap starts them; a crash stops them and the ball drops.
class FlyingMode : public ModeFrame {
 public:
  explicit FlyingMode(Context& context);

  bool onTouchBegan(const Touch& touch) override;

 protected:
  /// Above the shade and the flash of a crash; the new-best badge stands over it, its stars just beneath.
  static constexpr int kPanelDepth = 18;
  static constexpr int kNewBestDepth = 22;
  static constexpr int kBallDepth = 8;
  static constexpr float kScrollSpeed = 4.6f;

  virtual Seconds pillarInterval() const = 0;
  /// Every tap, the first included.
  virtual void onTap() = 0;
  /// Builds the next obstacle.
  virtual void Zhuzi() = 0;

  // Every tick of the run, in this order, whatever the taps: the tests see the ball where it has just moved to, and
  // the ceiling holds it at the top before it is drawn.
  /// Moves the obstacles.
  virtual void AutoMoved() = 0;
  /// Moves the ball.
  virtual void HoresDown() = 0;
  /// Ends the run where the ball has left the field: as a rule, through the floor.
  virtual void HoresDownGround();
  /// Counts the obstacles passed, and ends the run at a hit.
  virtual void Score() = 0;

  void keepUnderCeiling() const;
  void addScore(int points);
  void popScore() const;

  /// The crash. Stops all of the mode's timers and lets the ball drop.
  void GameOver();
  virtual float crashShake() const { return 2.5f; }
  virtual void onCrash() {}
  /// Where the dropping ball comes to rest.
  virtual float landingHeight() const = 0;
  /// One tick of the drop.
  virtual void drop(float way) { ball->shift({0, -way}); }
  virtual void onLanded();
  /// The result panel.
  virtual void GameOver2() = 0;

  /// Makes the ball bob until the first tap.
  void startIdleBob(Seconds duration) const;

  Label& scoreLabel() const { return scoreLabel_; }
  Sprite& scorePlate() const { return scorePlate_; }

  Sprite* ball = nullptr;
  FingerHints fingers;
  int score = 0;
  float deathFallSpeed = 1.5f;

 private:
  void HoresDie();

  Label& scoreLabel_;
  Sprite& scorePlate_;
  bool isStarted_ = false;
};

}  // namespace tessaly

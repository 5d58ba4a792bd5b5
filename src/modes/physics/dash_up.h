#pragma once

#include <vector>

#include "engine/nodes/label.h"
#include "play/boards/balls.h"
#include "play/boards/clouds.h"
#include "play/frame/finger_hints.h"
#include "play/frame/mode_frame.h"

namespace tessaly {

/// DashUp's ball: each tap throws it up and gravity pulls it back. Once dead it falls until it lies on the ground.
class Ball61 final : public SmallBall {
 public:
  explicit Ball61(Context& context) : SmallBall(context) {
    velocity = {0, 700};
    acceleration = {0, -1800};
  }

  void step(float dt = kTickSeconds) override {
    if (!landed) SmallBall::step(dt);
  }
  /// Its bottom has come down to the top of `ground`, however far it fell in one step.
  bool hasReached(const Node& ground) const { return boundingBox().bottom() <= ground.boundingBox().top(); }

  bool dead = false;
  bool landed = false;  ///< It lies on the ground and moves no more.
};

/// One bar of a pair that closes like a gate and opens again. Only its actions move it, and the view.
class Box61 final : public Sprite {
 public:
  explicit Box61(Context& context) : Sprite(context, "pix1.png") {}

  bool scores = false;  ///< The left bar of a pair that the ball has not yet passed.
  bool leaving = false;
};

/// One turning arm of a windmill. Only the knob at its tip is deadly; an arm that fades is harmless.
class RoteBox61 final : public Sprite {
 public:
  RoteBox61(Context& context, float startAngle, float speed);

  /// Turns it, and fades it while it fades.
  void step(float dt);
  /// Where its tip is, in its parent.
  Vec2 tip() const { return toParent()(tipNode_.position()); }
  void startFading() { fading_ = true; }
  bool isFading() const { return fading_; }

 private:
  Node& tipNode_;
  float rotationSpeed_;  ///< Degrees a second, clockwise.
  float angle_;
  bool fading_ = false;
  float fadeLevel_ = 255;
};

/// A coin that flies to and fro across the window. Its owner keeps it between the walls.
class Coin61 final : public VelocitySprite {
 public:
  explicit Coin61(Context& context) : VelocitySprite(context, "coin.png") { velocity = {100, 50}; }
};

/// DashUp: every tap throws a ball up a shaft; once it is halfway up, the shaft comes down instead. Bar pairs close
/// and open across it and, higher up the levels, windmills turn. Each one passed is a point, every second point sends
/// a coin across, and a bar, the tip of an arm or the bottom of the window ends the run. Each coin caught pays two.
class Mode61 : public ModeFrame {
 public:
  /// What turns besides the bar pairs.
  enum class Windmills { None, TwoArmed, All };

  using ModeFrame::ModeFrame;

  bool onTouchBegan(const Touch& touch) override;

 protected:
  ModeTraits traits() const override;
  void CreateTiles() override;
  /// The result panel.
  virtual void GameOver();

  const SubModeChoice subMode = SubModeChoice(settings(), "modeNumDashUp", 1).within(1, 3);
  int score = 0;
  int coinsCollected = 0;

 private:
  struct WindmillPart {
    enum class Role { Arm, LeftBeam, RightBeam };

    Sprite* sprite;
    RoteBox61* arm;  ///< Null for a beam.
    Role role;
    bool scored = false;
    bool leaving = false;
  };

  void createBall();
  void createBox();
  void addBox();
  void addBarPair(float y, bool closedFirst, Seconds move, Seconds rest);
  void addRoteBox();
  void boxCombination(float y, bool threeArms);
  void createRoteBox(Vec2 at, float angle, float speed);
  Sprite& addBeam(Vec2 at, Vec2 anchor);
  void coinFly(Vec2 at);
  void keepLooping(Coin61& coin) const;

  void step();
  void scroll(float dy);
  void deleteBox();
  void deleteRoteBox();
  void Collision();
  void rBoxCollision();
  void rushScore();
  void coinCollision();
  void point();
  void crash();
  void ballDead();
  void land();

  float barHeight_ = 40;
  Windmills windmills_ = Windmills::None;
  Rgb obstacleColor_;
  bool waitingForFirstTap_ = true;
  bool groundPending_ = false;
  int coinsSpawned_ = 0;
  Ball61* ball_ = nullptr;
  Sprite* groundBand_ = nullptr;
  Clouds* clouds_ = nullptr;
  Label* scoreLabel_ = nullptr;
  FingerHints helpFinger_;
  std::vector<Box61*> bars_;
  std::vector<Coin61*> flyingCoins_;
  std::vector<WindmillPart> windmillParts_;
};

}  // namespace tessaly

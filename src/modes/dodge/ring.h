#pragma once

#include <vector>

#include "play/boards/velocity_sprite.h"
#include "play/frame/finger_hints.h"
#include "play/frame/mode_frame.h"

namespace tessaly {

/// A block of Ring: it waits a moment, then flies straight up or down.
class Box66 final : public VelocitySprite {
 public:
  using VelocitySprite::VelocitySprite;

  void step(float dt = kTickSeconds) override {
    delay -= dt;
    if (delay > 0) return;
    VelocitySprite::step(dt);
  }

  float delay = 0;
};

/// Ring: a ball circles a ring and each tap turns it round, out of the way of the blocks that fly across. A shield
/// picked up on the ring bursts the blocks for a while; each coin is a diamond. The score is the seconds survived.
class Mode66 : public ModeFrame {
 public:
  using ModeFrame::ModeFrame;

  bool onTouchBegan(const Touch& touch) override;

 private:
  ModeTraits traits() const override;
  void CreateTiles() override;

  void step();
  void addBoxUp() { addBox(true); }
  void addBoxDown() { addBox(false); }
  void addBox(bool rising);
  void addCoin();
  void addshield();
  Sprite& addOnRing(std::string_view picture);
  void coinCollision();
  void boxCollision();
  void shieldCollision();
  void rushScore();
  void GameOver();

  const SubModeChoice subMode_{settings(), "modeNumMode66", 1};
  Sprite* ring_ = nullptr;
  Node* orbitPivot_ = nullptr;
  Sprite* ball_ = nullptr;
  Sprite* shieldHalo_ = nullptr;
  Label* scoreLabel_ = nullptr;
  FingerHints fingers_;
  std::vector<Box66*> blocks_;
  std::vector<Sprite*> coins_;
  std::vector<Sprite*> shields_;
  float orbitAngle_ = 0;
  float angularSpeed_ = 180;
  float shieldLevel_ = 0;
  int score_ = 0;
  int coinsCollected_ = 0;
};

}  // namespace tessaly

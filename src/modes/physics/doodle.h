#pragma once

#include <array>
#include <vector>

#include "play/boards/balls.h"
#include "play/frame/finger_hints.h"
#include "play/frame/mode_frame.h"
#include "play/frame/readouts.h"

namespace tessaly {

/// Doodle: a ball climbs an endless column of platforms, bouncing by itself whenever it lands; tilt steers it. Higher
/// levels add moving platforms, springs, wings and rockets. Falling below the lowest platform ends the run.
class Mode36 : public ModeFrame {
 public:
  /// What a level has beyond still platforms.
  struct Features {
    std::array<bool, 3> movers{};  ///< Slow, middling and fast.
    bool springs = false;
    bool bigSprings = false;
    bool wings = false;
    bool rockets = false;
    bool wideStart = false;
  };

  using ModeFrame::ModeFrame;

  void onTilt(Vec2 reading) override;

 protected:
  ModeTraits traits() const override;
  void CreateTiles() override;
  void opening() override { after(1s, &Mode36::gameAutoStart); }
  virtual Features features() const;
  /// Those of a level, from 1 (BASIC) to 4 (SURVIVAL).
  static const Features& levelFeatures(int level);
  /// The result panel.
  virtual void GameOver();

  const SubModeChoice subMode{settings(), "modeNumDoodle", 1};
  float gapStep = 0.5f;
  float gapMax = 340;
  Size platformSize{120, 30};
  float platformBaseY = 100;
  float landingSlack = 20;
  float jumpRise = 30;
  float springRise = 60;
  float bigSpringRise = 160;
  Seconds flightTime = 3s;
  std::array<float, 3> moverSpeeds{5, 10, 15};
  int score = 0;

 private:
  enum class Kind { Still, Slow, Middling, Fast };
  struct Platform {
    ColorLayer* layer;
    Kind kind;
    bool passed = false;
  };
  enum class Pickup { Spring, BigSpring, Wings, Rocket };

  void CreateTilesFirst();
  void addPlatform(float column, float y);
  void newPlatform();
  void addPickup(Pickup kind, Sprite& item, const Platform& on);
  void gameAutoStart();
  void jump();
  void gameLogic();
  void AutoMoved();
  bool landsOn(const Node& item) const;
  void bounce(float newRise);
  void takeOff(Pickup kind, Sprite& item);
  void restartOverFly();
  void fallen();
  float screenY(const Node& node) const { return worldLayer_->y() + node.y(); }

  Features features_;
  float gap_ = 80;
  float rise_ = 30;
  float riseDecay_ = 0.93f;
  float fall_ = 1.5f;
  bool falling_ = false;
  float tiltVelocity_ = 0;
  std::array<float, 3> speeds_{};
  Layer* worldLayer_ = nullptr;
  SmallBall* ball_ = nullptr;
  Node* wings_ = nullptr;
  std::array<Sprite*, 2> rockets_{};
  FingerHints fingers_{1s};  ///< The tilt hint lingers a while.
  std::optional<ScorePlate> scorePlate_;
  std::vector<Platform> platforms_;
  std::array<std::vector<Sprite*>, 4> pickups_;
};

}  // namespace tessaly

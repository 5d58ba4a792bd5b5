#pragma once

#include "modes/flyjump/flying_mode.h"
#include "play/boards/flapper.h"
#include "play/boards/looping_ground.h"
#include "play/boards/pillar_scroller.h"

namespace tessaly {

/// Taps keep a ball in the air, left of the middle, while pairs of pillars come in from the right.
class PillarMode : public FlyingMode {
 public:
  using FlyingMode::FlyingMode;

 protected:
  static constexpr float kPillarStartX = 1.4f * kWidth;
  static constexpr float kPillarHeight = 680;

  struct Scenery {
    std::optional<std::uint8_t> cloudOpacity = 60;  ///< Without it, a clear sky.
    bool showsGround = true;
    int groundDepth = 14;  ///< In front of the ball, which sinks behind it; the subsoil lies just below.
    std::uint8_t subsoilOpacity = 255;
    /// The pointing hand, from the ball.
    Vec2 fingerOffset{110, -20};
    float fingerTurn = 0;
  };

  void createField(const Scenery& scenery);
  void AutoMoved() override;
  void onCrash() override;

  static bool isGone(const Node& node) { return node.x() <= -kWidth / 4; }

  PillarScroller pillars;
  float scrollSpeed = kScrollSpeed;

 private:
  Seconds pillarInterval() const override { return 1.4s; }
  void onTap() override;
  void HoresDown() override { ball->shift({0, flapper_.step()}); }
  float landingHeight() const override { return ground_->boundingBox().top(); }
  void BgPosUpate() { ground_->scroll(scrollSpeed); }

  Flapper flapper_{Flapper::kFlight};
  LoopingGround* ground_ = nullptr;
};

}  // namespace tessaly

#pragma once

#include "modes/flyjump/flying_mode.h"
#include "play/boards/flapper.h"
#include "play/boards/pillar_scroller.h"

namespace tessaly {

/// Ground: the ball leaps from the top of one pillar to the next, and each landing is a point.
class Mode39 : public FlyingMode {
 public:
  using FlyingMode::FlyingMode;

 private:
  ModeTraits traits() const override;
  void CreateTiles() override;
  Seconds pillarInterval() const override;
  void onTap() override;
  void Zhuzi() override;
  void AutoMoved() override;
  void HoresDown() override;
  void HoresDownGround() override {}  // The floor is tested after the landings, in `Score`.
  void Score() override;
  float crashShake() const override { return 1; }
  float landingHeight() const override { return -ball->height(); }
  void GameOver2() override;

  void land(const Node& platform);
  /// Gives a platform its grey top and, with an opacity, the word that says what it is.
  void pave(Node& platform, float labelX, std::uint8_t labelOpacity);

  const SubModeChoice subMode_ = SubModeChoice(settings(), "modeNumGround", 4).clampedTo(1, 4);
  PillarScroller pillars_;
  Flapper flapper_{Flapper::kLeap};
  int pillarCount_ = 0;
  bool isStanding_ = false;
  bool landingCounted_ = false;
};

}  // namespace tessaly

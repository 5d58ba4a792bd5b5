#pragma once

#include "modes/flyjump/pillar_mode.h"

namespace tessaly {

/// Flappy, normal: every pair of pillars passed is a point, and touching one is the end. The other Flappys build on it.
class Mode17 : public PillarMode {
 public:
  using PillarMode::PillarMode;

 protected:
  /// What all Flappys share, for the class `name`.
  static ModeTraits flappyTraits(const std::string& name, std::string playCounter, Localized<std::string> caption);

  void CreateTiles() override { createField({}); }
  /// Builds a pair with caps, and gives it.
  PillarScroller::Pair CreateZhuzi(const PillarScroller::Gap& gap);

 private:
  ModeTraits traits() const override { return flappyTraits("Mode17", "flappy_normal", {"NORMAL", "经典"}); }
  void Zhuzi() override { CreateZhuzi({kPillarStartX, PillarScroller::drawGapTop(random()), 230}); }
  void Score() override;
  void GameOver2() override;
};

}  // namespace tessaly

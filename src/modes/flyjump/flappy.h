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

  ModeTraits traits() const override { return flappyTraits("Mode17", "flappy_normal", {"NORMAL", "经典"}); }
  /// The panel lies over the sky.
  Dress dress() const override;
  virtual Scenery scenery() const { return {}; }
  void CreateTiles() override { createField(scenery()); }
  /// Builds a pair with caps, in the dress's colour or else the next of the player's, and gives it.
  PillarScroller::Pair CreateZhuzi(const PillarScroller::Gap& gap);
  /// A pillar whose middle the ball has passed, each tick.
  virtual void passPillar(Node& pillar) { fadeBarrier(pillar); }
  /// A point, as the pillar that scored it is passed.
  virtual void onPoint(const Node& /*pillar*/) {}

 private:
  void Zhuzi() override { CreateZhuzi({kPillarStartX, PillarScroller::drawGapTop(random()), 230}); }
  void Score() override;
  void GameOver2() override;
};

}  // namespace tessaly

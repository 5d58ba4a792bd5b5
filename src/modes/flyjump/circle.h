#pragma once

#include "modes/flyjump/pillar_mode.h"
#include "play/effects/penalty_label.h"

namespace tessaly {

/// Circle: rings in place of pillars. Through one is a point, past one costs five, and its rim is the end.
class Mode43 : public PillarMode {
 public:
  using PillarMode::PillarMode;

 private:
  ModeTraits traits() const override;
  void CreateTiles() override;
  void Zhuzi() override;
  void AutoMoved() override;
  void Score() override;
  void GameOver2() override;
  bool isAtRim(const Node& bar) const;
  void graze(Node& bar);

  Obstacles rings_;
  PenaltyLabel* penaltyLabel_ = nullptr;
};

}  // namespace tessaly

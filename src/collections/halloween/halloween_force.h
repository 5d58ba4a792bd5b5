#pragma once

#include "collections/halloween/halloween_frame.h"
#include "modes/physics/force.h"

namespace tessaly {

/// Halloween Force: Force between black tiles of the night, in the Halloween dress.
class HMode5 final : public Mode26 {
 public:
  using Mode26::Mode26;

 private:
  ModeTraits traits() const override {
    return halloweenTraits(Mode26::traits(), Record::highestScore("bestNumHMode5"), "beginnerHMode5");
  }
  Dress dress() const override { return halloweenDress(tiles_, PanelBackdrop::OnBoth); }
  void GameOver2() override { showResult({.color = {255, 95, 140}, .score = score, .diamonds = score}); }

  HalloweenTiles tiles_{*this};
};

}  // namespace tessaly

#pragma once

#include "collections/halloween/halloween_frame.h"
#include "modes/arcade/lightning.h"

namespace tessaly {

/// Halloween Lightning: Lightning's stream and its six-second night, in the Halloween dress.
class HMode4 final : public Mode12 {
 public:
  using Mode12::Mode12;

 private:
  ModeTraits traits() const override {
    return halloweenTraits(Mode12::traits(), Record::highestScore("bestNumHMode4"), "beginnerHMode4");
  }
  Dress dress() const override { return halloweenDress(tiles_, PanelBackdrop::OnWinOnly); }
  void Win() override {
    if (ending() == Ending::Win) {
      showPoints(kPanelColor);
    } else {
      showPoints(kFailureRed, 5, kBlack, kWhite);  // Only the score is black.
    }
  }

  HalloweenTiles tiles_{*this};
};

}  // namespace tessaly

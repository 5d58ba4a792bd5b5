#pragma once

#include "collections/halloween/halloween_frame.h"
#include "modes/arcade/arcade.h"

namespace tessaly {

/// Halloween Arcade: the Arcade stream in the Halloween dress; a wrong touch ends it on a red panel.
class HMode2 final : public Mode2 {
 public:
  using Mode2::Mode2;

 private:
  ModeTraits traits() const override {
    return halloweenTraits(Mode2::traits(), Record::highestScore("bestNumHMode2"), "beginnerHMode2");
  }
  Dress dress() const override { return halloweenDress(tiles_, PanelBackdrop::OnBoth); }
  void Win() override { showPoints(ending() == Ending::Win ? kPanelColor : kFailureRed); }

  HalloweenTiles tiles_{*this};
};

}  // namespace tessaly

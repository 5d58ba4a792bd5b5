#pragma once

#include "collections/halloween/halloween_frame.h"
#include "modes/classic/classic.h"

namespace tessaly {

/// Halloween Classic: fifty tiles of Classic against the clock, in the Halloween dress.
class HMode1 final : public Mode1 {
 public:
  using Mode1::Mode1;

 private:
  ModeTraits traits() const override {
    return halloweenTraits(Mode1::traits(), Record::lowestTime("bestTimeHMode1_2"), "beginnerHMode1_2");
  }
  Dress dress() const override { return halloweenDress(tiles_, PanelBackdrop::OnWinOnly); }
  /// The stored "modeNumClassicH" is no matter: it always plays fifty.
  int target() const override { return 50; }
  double sharedTime() const override { return elapsed(); }

  /// Its bats are smaller for a tap above the lowest row's reach.
  HalloweenTiles tiles_{*this, kHeight / 4 + StepBoard::Rules{}.hitTolerance};
};

}  // namespace tessaly

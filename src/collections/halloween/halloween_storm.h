#pragma once

#include "collections/halloween/halloween_frame.h"
#include "modes/ncolumn/storm.h"

namespace tessaly {

/// Halloween Storm: Storm's blizzard on four columns, in the Halloween dress.
class HMode6 final : public Mode32 {
 public:
  using Mode32::Mode32;

 private:
  ModeTraits traits() const override;
  Dress dress() const override { return halloweenDress(tiles_, PanelBackdrop::OnWinOnly); }
  void Win() override { showPoints(ending() == Ending::Win ? kPanelColor : kFailureRed); }

  HalloweenTiles tiles_{*this};
};

}  // namespace tessaly

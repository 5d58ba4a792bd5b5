#pragma once

#include "modes/ncolumn/amazing.h"

namespace tessaly {

/// Amazing mix: the 8 × 8 stream upside down, its tiles rising, with some of them frozen from the start: a frozen
/// tile takes a touch to break its ice before the tap that counts.
class MixMode3 final : public Mode10 {
 public:
  using Mode10::Mode10;

 private:
  ModeTraits traits() const override;
  Dress dress() const override;
  StreamBoard::Rules boardRules() const override;
  void CreateTiles() override;
  void onTileMade(ColorLayer& tile, int row) override;
  Reach onTileTouched(ColorLayer& tile, Vec2 at) override;
  void Win() override;

  int frozenRow_ = 0;  ///< Of the starting rows, counted from 1.
};

}  // namespace tessaly

#pragma once

#include "play/families/fire_mode.h"

namespace tessaly {

/// Fire, bomb: some new tiles in the two outer columns on each side are bombs. Shooting one ends the run; letting it
/// fall is harmless.
class Mode25 : public FireMode {
 public:
  using FireMode::FireMode;

 private:
  ModeTraits traits() const override;
  // A new row's line goes on last and by tag, over the skin or the bomb.
  Rules fireRules() const override { return {.laterLines = {.overFace = true, .tag = 11}}; }
  void onTileMade(ColorLayer& tile, int row) override;
  bool onHit(ColorLayer& tile) override;
  Fate onTileLeft(ColorLayer& tile) override;
};

}  // namespace tessaly

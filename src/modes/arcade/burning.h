#pragma once

#include "play/families/wave_mode.h"

namespace tessaly {

/// Burning: tiles that are not tapped in time catch fire. They may then pass, but a touch on one is the end.
class Mode45 : public WaveMode {
 public:
  using WaveMode::WaveMode;

 private:
  ModeTraits traits() const override;
  Parts parts() const override;
  Reach onTileTouched(ColorLayer& tile, Vec2 at) override;
  Node& markEmptyTouch(Vec2 at) override;
  Fate onTileLeft(ColorLayer& tile) override;
  void Win() override { showPoints({186, 116, 81}); }
};

}  // namespace tessaly

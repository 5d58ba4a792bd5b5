#pragma once

#include "modes/arcade/wave_mode.h"

namespace tessaly {

/// Storm: a blizzard freezes the tiles, and a frozen one takes a tap to break before the tap that counts.
class Mode32 final : public WaveMode {
 public:
  using WaveMode::WaveMode;

 private:
  ModeTraits traits() const override;
  void CreateTiles() override;
  Text warning() const override { return {"Warning: The Storm is Coming!", "警告：风雪无情，小心前行！"}; }
  void strike(ColorLayer& tile) override { icing.freeze(tile); }
  Reach onTileTouched(ColorLayer& tile, Vec2 at) override;
  void Moved(ColorLayer& tile) override;
  void Win() override { showPoints({50, 150, 208}); }
};

}  // namespace tessaly

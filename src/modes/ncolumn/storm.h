#pragma once

#include "play/families/wave_mode.h"

namespace tessaly {

/// Storm: a blizzard freezes the tiles, and a frozen one takes a tap to break before the tap that counts.
class Mode32 : public WaveMode {
 public:
  using WaveMode::WaveMode;

 protected:
  static constexpr Rgb kPanelColor{50, 150, 208};

  ModeTraits traits() const override;
  Parts parts() const override;
  Dress dress() const override { return {.tiles = &bareTiles()}; }
  void Win() override { showPoints(kPanelColor); }
};

}  // namespace tessaly

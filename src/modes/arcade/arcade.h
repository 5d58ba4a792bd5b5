#pragma once

#include "play/families/stream_mode.h"

namespace tessaly {

/// Arcade: the tiles come ever faster, and not one may be missed.
class Mode2 : public StreamMode {
 public:
  using StreamMode::StreamMode;

 protected:
  static constexpr Rgb kPanelColor{135, 40, 175};

  ModeTraits traits() const override;
  StreamBoard::Rules boardRules() const override { return {.speed = {15, 0.005f}}; }
  void Win() override { showPoints(kPanelColor); }
};

}  // namespace tessaly

#pragma once

#include "play/families/stream_mode.h"

namespace tessaly {

/// Frozen, ICE: every tile is a block of ice that a tap shatters, over a cave of ice.
class Mode15b final : public StreamMode {
 public:
  using StreamMode::StreamMode;

 private:
  ModeTraits traits() const override;
  Dress dress() const override;
  StreamBoard::Rules boardRules() const override {
    return {.speed = {15, 0.005f, 40}, .hitTolerance = {80, 80}, .startFontSize = 48, .gridDepth = 4};
  }
  void Moved(ColorLayer& tile) override;
  void Win() override { showPoints({22, 180, 226}); }
};

}  // namespace tessaly

#pragma once

#include "play/families/fire_mode.h"

namespace tessaly {

/// Fire, moving: once a second the unshot tiles of the upper half shrink away and grow again in a column drawn at
/// random. On their way they can be neither shot nor missed.
class Mode25e : public FireMode {
 public:
  using FireMode::FireMode;

 private:
  ModeTraits traits() const override;
  Rules fireRules() const override {
    return {.columns = 8,
            .speed = {7, 0.002f, 28},
            .cannon = {.scale = 0.8f},
            .startFontSize = 27,
            .shootsOnlyInView = false};
  }
  void onRunStarted() override;
  void onRunEnded() override;

  void Teleport();
  void ResetX(ColorLayer& tile);
};

}  // namespace tessaly

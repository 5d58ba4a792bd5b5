#pragma once

#include "play/families/fire_mode.h"

namespace tessaly {

/// Fire, free: eight columns of smaller tiles, and a bullet shoots the first unshot tile it meets, wherever it is.
class Mode25c : public FireMode {
 public:
  using FireMode::FireMode;

 protected:
  ModeTraits traits() const override;
  Rules fireRules() const override {
    return {.columns = 8,
            .speed = {8, 0.004f, 28},
            .cannon = {.scale = 0.8f},
            .startFontSize = 27,
            .shootsOnlyInView = false,
            .pointsPerDiamond = 20};
  }
};

}  // namespace tessaly

#pragma once

#include "play/families/fire_mode.h"

namespace tessaly {

/// Fire, repeater: twin cannons on a turning bridge fire two bullets at every touch, at ten columns that can be shot
/// anywhere.
class Mode25d : public FireMode {
 public:
  using FireMode::FireMode;

 private:
  ModeTraits traits() const override;
  Rules fireRules() const override {
    return {.columns = 10,
            .speed = {8, 0.004f, 22},
            .cannon = {.scale = 0.8f, .twin = true},
            .startFontSize = 19,
            .shootsOnlyInView = false,
            .pointsPerDiamond = 30};
  }
};

}  // namespace tessaly

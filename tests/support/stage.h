#pragma once

#include <gmock/gmock.h>

#include "drive/game.h"
#include "engine/nodes/layer.h"
#include "engine/scene/director.h"

namespace tessaly {

/// A running scene with nothing in it.
class Stage : public testing::Test {
 protected:
  Stage() {
    game.open(ScreenId::Logo);
    scene().removeAllChildren();
  }

  Scene& scene() const { return *game.context().director.scene(); }

  Game game;
};

}  // namespace tessaly

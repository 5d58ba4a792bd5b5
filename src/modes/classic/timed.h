#pragma once

#include "modes/classic/countdown_mode.h"

namespace tessaly {

/// Timed: as many tiles as possible in 10, 30, 60 or 100 seconds.
class Mode3 : public CountdownMode {
 public:
  using CountdownMode::CountdownMode;

 private:
  ModeTraits traits() const override;
  void CreateTiles() override;
  void GameOver() override;

  const SubModeChoice subMode_{settings(), "modeNumTimed", 2};
};

}  // namespace tessaly

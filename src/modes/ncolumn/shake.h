#pragma once

#include "modes/arcade/stream_mode.h"
#include "play/effects/darkness.h"
#include "play/effects/quake.h"

namespace tessaly {

/// Shake: earthquakes jolt the stream. The stronger ones throw the tiles into other columns, and doom brings night too.
class Mode28 final : public StreamMode {
 public:
  using StreamMode::StreamMode;

 private:
  ModeTraits traits() const override;
  StreamBoard::Rules boardRules() const override;
  void onFirstTap() override;
  void onEnd() override;
  void Win() override { showPoints({84, 62, 54}); }
  void tileMoveX();

  const SubModeChoice subMode_{settings(), "modeNumShake", 1};
  Quake* quake_ = nullptr;
  Darkness* darkness_ = nullptr;
};

}  // namespace tessaly

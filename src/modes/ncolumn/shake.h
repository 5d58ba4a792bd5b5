#pragma once

#include "play/families/stream_mode.h"

namespace tessaly {

/// Shake: earthquakes jolt the stream. The stronger ones throw the tiles into other columns, and doom brings night too.
class Mode28 : public StreamMode {
 public:
  using StreamMode::StreamMode;

 private:
  ModeTraits traits() const override;
  Parts parts() const override;
  StreamBoard::Rules boardRules() const override;
  void Win() override { showPoints({84, 62, 54}); }

  const SubModeChoice subMode_{settings(), "modeNumShake", 1};
};

}  // namespace tessaly

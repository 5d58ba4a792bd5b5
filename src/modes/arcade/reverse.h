#pragma once

#include "play/families/stream_mode.h"

namespace tessaly {

/// Reverse: Arcade upside down, with the tiles rising.
class Mode13 : public StreamMode {
 public:
  using StreamMode::StreamMode;

 private:
  ModeTraits traits() const override;
  StreamBoard::Rules boardRules() const override { return {.speed = {15, 0.005f}, .rotation = 180}; }
  void Win() override { showPoints({210, 70, 137}); }
};

}  // namespace tessaly

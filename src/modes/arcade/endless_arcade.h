#pragma once

#include "play/families/stream_mode.h"

namespace tessaly {

/// Endless arcade: a brisk stream that never speeds up.
class Mode51b : public StreamMode {
 public:
  using StreamMode::StreamMode;

 private:
  ModeTraits traits() const override;
  StreamBoard::Rules boardRules() const override { return {.speed = {20, 0}}; }
  void Win() override { showPoints({135, 40, 175}, 7); }
};

}  // namespace tessaly

#pragma once

#include "play/families/stream_mode.h"

namespace tessaly {

/// Lightning: every six seconds night falls over the stream, until lightning tears it open.
class Mode12 : public StreamMode {
 public:
  using StreamMode::StreamMode;

 protected:
  static constexpr Rgb kPanelColor{44, 173, 241};

  ModeTraits traits() const override;
  Parts parts() const override;
  StreamBoard::Rules boardRules() const override { return {.speed = {12, 0.002f}}; }
  // Above the night.
  ScorePlate::Look scoreLook() const override { return {.depth = 18, .plateDepth = 17}; }
  void Win() override { showPoints(kPanelColor); }
};

}  // namespace tessaly

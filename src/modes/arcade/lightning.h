#pragma once

#include "modes/arcade/stream_mode.h"
#include "play/effects/darkness.h"

namespace tessaly {

/// Lightning: every six seconds night falls over the stream, until lightning tears it open.
class Mode12 final : public StreamMode {
 public:
  using StreamMode::StreamMode;

 private:
  ModeTraits traits() const override;
  StreamBoard::Rules boardRules() const override { return {.speed = {12, 0.002f}}; }
  void onFirstTap() override;
  void onEnd() override { darkness_.lift(); }
  void Win() override { showPoints({44, 173, 241}); }

  Darkness& darkness_ = add<Darkness>({.z = 15}, Darkness::Cycle{.period = 6s, .daylight = 3s, .dusk = 2s});
};

}  // namespace tessaly

#pragma once

#include "play/families/stream_mode.h"

namespace tessaly {

/// Flashbang: every six seconds the screen goes white with a bang, and clears only slowly.
class Mode29 : public StreamMode {
 public:
  using StreamMode::StreamMode;

 private:
  ModeTraits traits() const override;
  Parts parts() const override;
  StreamBoard::Rules boardRules() const override;
  void Win() override { showPoints({244, 164, 96}); }
};

}  // namespace tessaly

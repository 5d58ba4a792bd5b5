#pragma once

#include "modes/arcade/stream_mode.h"
#include "play/effects/darkness.h"

namespace tessaly {

/// Flashbang: every six seconds the screen goes white with a bang, and clears only slowly.
class Mode29 final : public StreamMode {
 public:
  using StreamMode::StreamMode;

 private:
  ModeTraits traits() const override;
  StreamBoard::Rules boardRules() const override;
  void onFirstTap() override;
  void onEnd() override;
  void Win() override { showPoints({244, 164, 96}); }
  void flashbangAni();

  Veil& flashLayer_ = add<Veil>({.z = 9}, kWhite);
};

}  // namespace tessaly

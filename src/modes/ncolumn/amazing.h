#pragma once

#include "play/families/stream_mode.h"

namespace tessaly {

/// Amazing: Arcade on any grid from 2 × 2 to 10 × 10.
class Mode10 : public StreamMode {
 public:
  using StreamMode::StreamMode;

 protected:
  ModeTraits traits() const override;
  StreamBoard::Rules boardRules() const override;
  void Win() override { showPoints({139, 0, 139}); }

 private:
  const SubModeChoice columns_ = SubModeChoice(settings(), "modeNumAmazing", 3).clampedTo(2, 10);
};

}  // namespace tessaly

#pragma once

#include "play/families/stream_mode.h"

namespace tessaly {

/// A slower stream, whose score swells at every point: the board of the modes on which something falls in waves.
class WaveMode : public StreamMode {
 public:
  using StreamMode::StreamMode;

 protected:
  void Moved(ColorLayer& tile) override;

 private:
  StreamBoard::Rules boardRules() const override;
};

}  // namespace tessaly

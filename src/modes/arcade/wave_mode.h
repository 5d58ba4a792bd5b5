#pragma once

#include "modes/arcade/stream_mode.h"
#include "play/effects/icing.h"

namespace tessaly {

/// A stream in which, every three seconds, something falls on all untapped tiles above the bottom row.
class WaveMode : public StreamMode {
 public:
  using StreamMode::StreamMode;

 protected:
  virtual Text warning() const = 0;
  virtual void strike(ColorLayer& tile) = 0;

  void Moved(ColorLayer& tile) override;
  Fate onTileLeft(ColorLayer& tile) override;

  Icing& icing = add<Icing>({}, musicManage);

 private:
  StreamBoard::Rules boardRules() const override;
  void onFirstTap() override;
  void onEnd() override { unschedule(&WaveMode::Freeze); }
  void Freeze();
};

}  // namespace tessaly

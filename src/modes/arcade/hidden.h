#pragma once

#include "play/families/stream_mode.h"

namespace tessaly {

/// Hidden: the tiles fade away on their way down, and only the lines between the rows stay.
class Mode52 : public StreamMode {
 public:
  using StreamMode::StreamMode;

 private:
  ModeTraits traits() const override;
  StreamBoard::Rules boardRules() const override { return {.speed = {18, 0}}; }
  void onTileMade(ColorLayer& tile, int row) override;
  void Moved(ColorLayer& tile) override;
  Fate onTileLeft(ColorLayer& tile) override;
  void Win() override { showPoints({167, 207, 114}); }
};

}  // namespace tessaly

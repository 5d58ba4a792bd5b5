#pragma once

#include "play/families/stream_mode.h"

namespace tessaly {

/// Extrude: at every eighth point the touched tile is pushed to the far side of the board, and has to be caught
/// there. What it leaves behind is its ghost.
class Mode44 final : public StreamMode {
 public:
  using StreamMode::StreamMode;

 private:
  ModeTraits traits() const override;
  StreamBoard::Rules boardRules() const override;
  void onTileMade(ColorLayer& tile, int row) override;
  Reach onTileTouched(ColorLayer& tile, Vec2 at) override;
  Fate onTileLeft(ColorLayer& tile) override;
  void Win() override { showPoints({203, 178, 150}); }

  void extrude(ColorLayer& tile);

  const SubModeChoice columns_ = SubModeChoice(settings(), "modeNumExtrude", 4).clampedTo(2, 10);
};

}  // namespace tessaly

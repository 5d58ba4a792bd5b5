#pragma once

#include "play/boards/coin_tiles.h"
#include "play/families/stream_mode.h"

namespace tessaly {

/// Sandy: a sand cloud sweeps over the board, and one tapped tile in two leaves a coin to pick up. The coins are the
/// run's diamonds.
class Mode59 final : public StreamMode {
 public:
  using StreamMode::StreamMode;

 private:
  ModeTraits traits() const override;
  Parts parts() const override;
  StreamBoard::Rules boardRules() const override;
  Reach onTileTouched(ColorLayer& tile, Vec2 at) override;
  void Moved(ColorLayer& tile) override;
  Fate onTileLeft(ColorLayer& tile) override;
  void Win() override;

  const SubModeChoice columns_ = SubModeChoice(settings(), "modeNumSandy", 4).clampedTo(2, 10);
  CoinTiles coins_{musicManage};
};

}  // namespace tessaly

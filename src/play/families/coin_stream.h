#pragma once

#include "play/boards/coin_tiles.h"
#include "play/families/stream_mode.h"

namespace tessaly {

/// A stream in which one tapped tile in two leaves a coin that a further touch picks up. A touch goes on past a tile
/// whose coin it takes and stops at any other tapped tile; a coin that leaves the window is lost. The coins picked up
/// are the run's diamonds.
class CoinStream : public StreamMode {
 public:
  using StreamMode::StreamMode;

 protected:
  Reach onTileTouched(ColorLayer& tile, Vec2 at) override;
  void Moved(ColorLayer& tile) override;
  Fate onTileLeft(ColorLayer& tile) override;

  /// The result, with the coins for diamonds.
  ResultPanel& showCoins(Rgb color);

 private:
  CoinTiles coins_{musicManage};
};

}  // namespace tessaly

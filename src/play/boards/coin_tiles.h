#pragma once

#include "engine/core/random.h"
#include "play/boards/stream_board.h"
#include "services/music_manage.h"

namespace tessaly {

/// Tapped tiles of a stream that may carry a coin until a further touch picks it up. The coins picked up are the
/// run's diamonds.
class CoinTiles {
 public:
  explicit CoinTiles(MusicManage& music) : music_(music) {}

  /// One tile in two that has just been tapped gets a coin.
  void draw(ColorLayer& tile, Random& random) const;
  /// A touch has reached a tile that is not untapped. It picks up a coin and goes on to the next tile, and stops at
  /// any other, even where an untapped one lies beyond.
  StreamBoard::Reach touch(ColorLayer& tile);
  static bool hasCoin(const Node& tile) { return StreamBoard::is(tile, StreamBoard::TileState::Coin); }
  int collected() const { return collected_; }

 private:
  MusicManage& music_;
  int collected_ = 0;
};

}  // namespace tessaly

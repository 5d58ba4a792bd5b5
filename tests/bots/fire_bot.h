#pragma once

#include <optional>
#include <vector>

#include "bots/stream_bot.h"

namespace tessaly {

/// Shoots the tiles of a Fire stream, the lowest first, aiming where each will be when the bullet gets there, and
/// holds its fire where the path would cross a bomb. It learns the stream's speed by watching it.
class FireBot final : public Bot {
 public:
  using Bot::Bot;

  void play() override;
  /// Starts the stream, then lets it run.
  void blunder() override;

  /// The unshot tiles in view, bombs left out, lowest first.
  std::vector<SeenTile> targets() const;
  /// Where to touch so that a bullet meets `tile`; none where it cannot in time.
  std::optional<Vec2> aimAt(const SeenTile& tile) const;
  /// The muzzle, or the middle of the bridge.
  std::optional<Vec2> cannon() const;

 private:
  struct Claim {
    float x;
    float y;  ///< Where the tile's middle was meant to be met.
    int ticksLeft;
  };

  void watchSpeed(const std::vector<SeenTile>& tiles);
  bool crossesABomb(Vec2 muzzle, Vec2 touch) const;
  bool isClaimed(const SeenTile& tile) const;

  float speed_ = 8;  ///< Units a tick.
  std::vector<Vec2> lastTiles_;
  std::vector<Claim> claims_;
  int resting_ = 0;
};

}  // namespace tessaly

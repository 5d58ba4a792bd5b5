#pragma once

#include <functional>

#include "engine/nodes/sprite.h"
#include "services/music_manage.h"

namespace tessaly {

/// Slams blocks of ice onto tiles, and jolts its parent when they land.
class Icing final : public Node {
 public:
  /// The tags of a tile while its block falls, and once that has landed.
  static constexpr int kFreezing = 99;
  static constexpr int kFrozen = 9;

  Icing(Context& context, MusicManage& music) : Node(context), music_(music) {}

  /// Gives the block, which is the tile's child.
  Sprite& freeze(Node& tile, std::function<void()> onFrozen = {});

 private:
  void shake();

  MusicManage& music_;
};

/// Bursts of splinters at `at`, above a result panel even.
void addSplinters(Node& view, Vec2 at, std::string_view file = "bombParticleIce.plist");

}  // namespace tessaly

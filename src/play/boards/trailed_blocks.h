// Blocks that cross the window by timed moves, each with a number and an integer that its hit test needs, and each
// dragging a trail of fading copies of itself.
#pragma once

#include <map>

#include "engine/nodes/layer.h"

namespace tessaly {

class TrailedBlocks {
 public:
  static constexpr int kCopyTag = 999;

  /// `trail` is where the trail lies from the block: one block's length against its way.
  struct Look {
    Rgb color;
    Size size;
    Vec2 trail;
    Seconds shadowTime = 1s;
  };

  /// Adds a block to `parent` at `at`, under `number`, with its `lane`, and starts its trail.
  ColorLayer& add(Node& parent, int number, const Look& look, Vec2 at, int lane);
  /// Forgets a block, which stays where it is until it is removed.
  void erase(const Node& block);
  /// Forgets a block and removes it.
  void remove(Node& block);
  /// Stops each block that is still known, and with `copiesToo` the newest copy of its trail.
  void stop(bool copiesToo);

  /// Oldest first.
  const std::map<int, ColorLayer*>& byNumber() const { return byNumber_; }
  int laneOf(const Node& block) const { return lanes_.at(&block); }
  std::size_t size() const { return byNumber_.size(); }

 private:
  void renew(ColorLayer& copy, ColorLayer& block, const Look& look);

  std::map<int, ColorLayer*> byNumber_;
  std::map<const Node*, int> lanes_;
};

}  // namespace tessaly

#pragma once

#include <cstdint>
#include <vector>

#include "play/boards/velocity_sprite.h"

namespace tessaly {

/// A faint cloud. It could drift down by itself, but in every game so far it moves only with the view.
class Cloud final : public VelocitySprite {
 public:
  Cloud(Context& context, const PictureName& picture) : VelocitySprite(context, picture) { velocity = {0, -50}; }
};

/// Four faint clouds of one shape, drawn at random, in a zigzag up the window; for a sky that loops, up several.
/// A sky that climbs gets a new cloud above the window whenever the highest has come down far enough.
class Clouds final : public Node {
 public:
  Clouds(Context& context, std::uint8_t opacity, int windows = 1);

  /// Moves every cloud, and brings in the next once the highest is low enough. Those far below go.
  void scroll(float dy);

 private:
  Cloud& addCloud(int picture, int column, float heightAboveItself);

  std::uint8_t opacity_;
  std::vector<Cloud*> clouds_;
  int cloudCounter_ = 1;
};

}  // namespace tessaly

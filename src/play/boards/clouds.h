#pragma once

#include <cstdint>

#include "engine/scene/node.h"

namespace tessaly {

/// Four faint clouds of one shape, drawn at random, in a zigzag up the window; for a sky that loops, up several.
class Clouds final : public Node {
 public:
  Clouds(Context& context, std::uint8_t opacity, int windows = 1);
};

}  // namespace tessaly

#pragma once

#include <cstdint>

#include "engine/scene/node.h"

namespace tessaly {

/// Four faint clouds of one shape, drawn at random, in a zigzag up the window.
class Clouds final : public Node {
 public:
  Clouds(Context& context, std::uint8_t opacity);
};

}  // namespace tessaly

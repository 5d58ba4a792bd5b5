#pragma once

#include <string_view>
#include <vector>

#include "engine/nodes/sprite.h"

namespace tessaly {

/// The pointing hands, and whatever else shows where to touch, until the first move.
class FingerHints {
 public:
  Sprite& addFinger(Node& parent, std::string_view frame, Placement placement);
  void add(Node& hint) { hints_.push_back(&hint); }

  void fadeAway(Seconds duration = 0.5s) const;

 private:
  std::vector<Node*> hints_;
};

}  // namespace tessaly

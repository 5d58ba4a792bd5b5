#pragma once

#include <string_view>
#include <vector>

#include "engine/nodes/sprite.h"

namespace tessaly {

/// The pointing hands, and whatever else shows where to touch, until the first move.
class FingerHints {
 public:
  /// Most hints fade in half a second; a mode whose hints linger says how long they take.
  explicit FingerHints(Seconds fade = 0.5s) : fade_(fade) {}

  Sprite& addFinger(Node& parent, std::string_view frame, Placement placement);
  void add(Node& hint) { hints_.push_back(&hint); }

  void fadeAway() const;

 private:
  Seconds fade_;
  std::vector<Node*> hints_;
};

}  // namespace tessaly

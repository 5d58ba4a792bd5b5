#pragma once

#include <memory>
#include <optional>

#include "engine/core/time.h"

namespace tessaly {

class Node;

/// An action at work on a node.
struct Performance {
  Node& node;
  bool stopped = false;  ///< May turn true in the middle of a step, through a callback.
};

/// A change to a node over time. `engine/scene/actions.h` has the ready-made ones.
class Action {
 public:
  virtual ~Action() = default;

  /// Begins, or begins again, from the node as it is now.
  virtual void start(Node& node) = 0;
  /// Lets `time` pass. Once the action is over, returns what it did not need of it.
  virtual std::optional<FineTime> advance(Performance& performance, FineTime time) = 0;
};

using ActionPtr = std::unique_ptr<Action>;

}  // namespace tessaly

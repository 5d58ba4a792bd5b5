#pragma once

#include <optional>

#include "engine/motion/action.h"
#include "engine/motion/roster.h"

namespace tessaly {

/// Runs the actions of all nodes in the order in which they began, so that of two that overlap the newer shows.
class Animator {
 public:
  void run(const Actor& owner, Node& node, ActionPtr action, std::optional<int> tag);
  /// Stops the owner's actions of this tag, or all of them.
  void stop(const Actor& owner, std::optional<int> tag = std::nullopt);

  void tick();

 private:
  struct Entry {
    std::optional<int> tag;
    ActionPtr action;
    Performance performance;
  };

  Roster<Entry> entries_;
};

}  // namespace tessaly

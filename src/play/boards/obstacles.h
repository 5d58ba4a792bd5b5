#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace tessaly {

/// Things that move across the screen together, oldest first. They stay children of whatever holds them.
class Obstacles {
 public:
  template <class T>
  T& add(T& node) {
    nodes_.push_back(&node);
    return node;
  }

  void shift(Vec2 step) const {
    for (Node* node : nodes_) node->shift(step);
  }
  /// Takes those that have left the screen out of the scene as well.
  template <class IsGone>
  void removeIf(const IsGone& isGone) {
    std::erase_if(nodes_, [&](Node* node) {
      if (!isGone(*node)) return false;
      node->remove();
      return true;
    });
  }

  auto begin() const { return nodes_.begin(); }
  auto end() const { return nodes_.end(); }

 private:
  std::vector<Node*> nodes_;
};

/// Boxes that only touch count.
inline bool meet(const Node& a, const Node& b) { return a.boundingBox().intersects(b.boundingBox()); }

}  // namespace tessaly

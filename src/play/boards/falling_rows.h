#pragma once

#include "engine/nodes/sprite.h"
#include "play/boards/barrier.h"
#include "play/boards/obstacles.h"

namespace tessaly {

/// Rows of two bars with a gap between them, which sink under a looping sky while the ground drops out of sight.
/// It adds its nodes to `field`.
class FallingRows : public Obstacles {
 public:
  struct Rules {
    float barHeight;
    float gapWidth;
    Size cap;
  };

  FallingRows(Node& field, const Rules& rules);

  /// Gives the gap.
  Rect addRow(float y, Rgb color);
  /// Sinks the rows by one tick's way.
  void scroll(float speed);
  /// Likewise the sky and the ground.
  void scrollScenery(float speed);
  /// Raises everything, the ground too, to meet a falling ball.
  void raise(float way);

  float groundTop() const { return ground_.boundingBox().top(); }
  /// Far enough below the window to be dropped.
  static bool isGone(const Node& node) { return node.y() <= -kHeight / 4; }

 private:
  Node& field_;
  Rules rules_;
  Node& skyLayer_;
  Sprite& ground_;
};

}  // namespace tessaly

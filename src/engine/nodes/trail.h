#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "engine/content/picture.h"
#include "engine/scene/node.h"

namespace tessaly {

/// A stroke that follows the node wherever it is moved, and fades out behind it: a blade behind a finger.
/// The stroke lies in the parent's space, so it stays where it was drawn; the node's own scale and turn do not touch
/// it. Each tick that finds the node moved on adds a point; each point fades out over the fade time, and is gone.
class Trail : public Node {
 public:
  struct Style {
    Seconds fade = 0.2s;
    /// A point is added only this far from the last, in the parent's units.
    float step = 1;
    float width = 10;
  };

  /// In the node's colour.
  Trail(Context& context, Style style);
  /// The picture is laid along the stroke, its left edge at the tail and its right edge at the head, and its height
  /// across it; the node's colour tints it. Without the picture nothing is drawn.
  Trail(Context& context, Style style, const PictureName& picture);

  /// Forgets the stroke: the next starts where the node is then.
  void clear() { points_.clear(); }
  /// The upright box around what is drawn, in the parent's space; of no size while nothing is.
  Rect extent() const;
  const std::optional<Picture>& picture() const { return picture_; }

  std::string_view kind() const override { return "trail"; }

 protected:
  void paint(Painter& painter, const Affine& toScreen) const override;

 private:
  struct Point {
    Vec2 at;
    std::int64_t age = 0;  ///< In ticks.
  };

  void update();

  Style style_;
  std::int64_t fadeTicks_;
  std::optional<Picture> picture_;  ///< None for a plain stroke.
  std::deque<Point> points_;        ///< The oldest first.
};

}  // namespace tessaly

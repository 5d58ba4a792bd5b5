// The small arrow that says which way a "Back" or a "NEXT" leads. It is the label's child, and moves with it.
#pragma once

#include "engine/nodes/sprite.h"

namespace tessaly {

/// `gap` runs from the end of the text to the middle of the arrow.
inline Sprite& addLeftArrow(Node& label, float gap, float scale) {
  return label.add<Sprite>({.at = Vec2{-gap, label.height() / 2}, .z = 1, .scale = scale}, "button_back.png");
}

inline Sprite& addRightArrow(Node& label, float gap, float scale) {
  Sprite& arrow = addLeftArrow(label, gap, scale);
  arrow.setX(label.width() + gap);
  arrow.setFlippedX(true);
  return arrow;
}

}  // namespace tessaly

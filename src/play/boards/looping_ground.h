#pragma once

#include "engine/nodes/sprite.h"

namespace tessaly {

/// What lies under the ground's picture.
inline constexpr Rgb kSubsoil{211, 211, 211};

/// A strip of ground that runs leftwards without end. Placed by the middle of its left edge.
class LoopingGround final : public Sprite {
 public:
  LoopingGround(Context& context, const PictureName& name) : Sprite(context, name) {
    setAnchor(anchor::kLeft);
    add<Sprite>({.at = Vec2{width(), 0}, .anchor = anchor::kBottomLeft}, picture());
  }

  void scroll(float speed) { setX(x() - speed <= -width() ? 0 : x() - speed); }
};

}  // namespace tessaly

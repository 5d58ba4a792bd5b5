// The small arrow that says which way a "Back" or a "NEXT" leads. It is the label's child, and moves with it.
#pragma once

#include "engine/nodes/label.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/sprite.h"
#include "services/house_style.h"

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

/// The dark bar along the bottom of a screen that leads back, with "Back" and an arrow pointing the way it goes. The
/// screen tells a touch on it by its bounding box.
struct BackBar {
  Size size;
  std::uint8_t opacity = 150;
  Localized<float> fontSize{40, 45};
  float arrowGap = 20;
  float arrowScale = 0.75f;
  bool pointsRight = false;
  int z = 2;
};

inline ColorLayer& addBackBar(Node& screen, const BackBar& look) {
  auto& bar = screen.add<ColorLayer>({.z = look.z}, Rgba{kBlack, look.opacity}, look.size);
  auto& label = bar.add<Label>({.at = look.size.center(), .z = 1}, screen.tr({"Back", "返回"}),
                               headline(screen.context(), screen.tr(look.fontSize)));
  look.pointsRight ? addRightArrow(label, look.arrowGap, look.arrowScale)
                   : addLeftArrow(label, look.arrowGap, look.arrowScale);
  return bar;
}

}  // namespace tessaly

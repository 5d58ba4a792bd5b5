#pragma once

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"

namespace tessaly {

/// The balance on its plate. It places itself in the top right corner of the window.
class DiamondBar final : public Sprite {
 public:
  explicit DiamondBar(Context& context, const PictureName& plate = "coinBg.png");

  /// Shows the balance as it is now.
  void refresh();
  /// As `refresh`, and draws the eye to it.
  void totalDiamondsAni();

 private:
  Label* coinBarLabel_;
};

}  // namespace tessaly

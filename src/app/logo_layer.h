#pragma once

#include "engine/nodes/layer.h"

namespace tessaly {

/// Shows the logo for a moment and hands over to the menu.
class LogoLayer final : public Layer {
 public:
  static constexpr const char* kPicture = "logoip5.png";

  using Layer::Layer;

  void Wbody();

 private:
  void goToStartLayer();
};

}  // namespace tessaly

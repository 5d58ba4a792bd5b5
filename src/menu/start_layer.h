#pragma once

#include "engine/nodes/layer.h"

namespace tessaly {

class StartLayer final : public Layer {
 public:
  using Layer::Layer;

  void Wbody();
};

}  // namespace tessaly

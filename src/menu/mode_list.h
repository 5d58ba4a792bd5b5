#pragma once

#include "engine/nodes/layer.h"

namespace tessaly {

/// A row of modes that scrolls sideways, most of them on no tile of the menu. No screen leads here.
class TableViewModes final : public Layer {
 public:
  using Layer::Layer;

  void Wbody();
};

}  // namespace tessaly

#pragma once

#include "engine/nodes/label.h"

namespace tessaly {

/// Points lost, in big blue figures. Unseen until `pop`, which also jolts its parent.
class PenaltyLabel final : public Label {
 public:
  PenaltyLabel(Context& context, int points);

  void pop();
};

}  // namespace tessaly

#pragma once

#include "engine/scene/node.h"

namespace tessaly {

/// Swings its parent half round about the middle of the window, again and again.
class Turning final : public Node {
 public:
  /// `readout`, a child of the same parent, ends every turn upright and where it was on screen.
  Turning(Context& context, Seconds turnDuration, Node& readout)
      : Node(context), turnDuration_(turnDuration), readout_(readout) {}

  void start(Seconds period) { every(period, &Turning::Turn); }
  /// A turn that is under way finishes.
  void stop() { unschedule(&Turning::Turn); }

 private:
  void Turn();

  Seconds turnDuration_;
  Node& readout_;
};

}  // namespace tessaly

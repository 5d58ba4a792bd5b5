#pragma once

namespace tessaly {

/// The owner of timers and actions, which wait while it is not on stage or is paused.
class Actor {
 public:
  bool isRunning() const { return onStage_ && !paused_; }

 protected:
  ~Actor() = default;

  bool onStage_ = false;
  bool paused_ = false;
};

}  // namespace tessaly

#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace tessaly {

/// Jolts its parent again and again.
class Quake final : public Node {
 public:
  /// `aftershock` comes in the middle of each jolt.
  Quake(Context& context, float strength, std::function<void()> aftershock = {});

  void start(Seconds interval) { every(interval, &Quake::Earthquake); }
  /// A jolt that is under way finishes, with its aftershock.
  void stop() { unschedule(&Quake::Earthquake); }

 private:
  void Earthquake();

  float strength_;
  std::function<void()> aftershock_;
};

}  // namespace tessaly

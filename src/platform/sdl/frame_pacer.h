#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "engine/core/time.h"

namespace tessaly {

/// Says when ticks are due: sixty a second, however often it is asked.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  using Time = Clock::time_point;
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;

  /// After a stall the game catches up this far and drops the rest, so that a hiccup does not end a run.
  static constexpr int kMostTicksAtOnce = 4;

  /// The first tick is due at once.
  explicit FramePacer(Time now) : start_(now) {}

  Time nextTick() const { return start_ + std::chrono::ceil<Time::duration>(taken_); }

  int takeDueTicks(Time now) {
    const Ticks reached = std::chrono::floor<Ticks>(now - start_) + Ticks{1};
    const Ticks due = reached - taken_;
    taken_ = reached;
    return static_cast<int>(std::min<std::int64_t>(due.count(), kMostTicksAtOnce));
  }

 private:
  Time start_;
  Ticks taken_{0};
};

}  // namespace tessaly

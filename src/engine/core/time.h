// Game time. It advances in whole ticks, never by summing floats.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace tessaly {

using namespace std::chrono_literals;  // NOLINT(google-build-using-namespace): 0.3s reads the same in every file

using Seconds = std::chrono::duration<double>;

inline constexpr int kTicksPerSecond = 60;

/// Thousandths of a tick: fine enough for the steps of a sequence to carry their left-over time.
using FineTime = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond * 1000>>;
inline constexpr FineTime kTick{1000};

constexpr FineTime fineTime(Seconds time) { return std::chrono::round<FineTime>(time); }

/// How many ticks `time` takes: rounded up, and at least one.
constexpr std::int64_t ticksIn(Seconds time) {
  return std::max<std::int64_t>(1, (fineTime(time) + kTick - FineTime{1}) / kTick);
}

}  // namespace tessaly

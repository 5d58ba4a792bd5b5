/*
 * Reads the system's wall clock, which may jump when it is set.
 */
#pragma once

#include <ctime>

#include "engine/ports/clock.h"

namespace tessaly {

class SystemClock final : public Clock {
 public:
  std::int64_t secondsSince1970() const override { return std::time(nullptr); }
};

}  // namespace tessaly

#pragma once

#include <cstdint>
#include <ctime>

namespace tessaly {

/// The wall clock. Play never depends on it: it seeds the random generator and tells the date.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual std::int64_t secondsSince1970() const = 0;

  std::tm localTime() const {
    const auto now = static_cast<std::time_t>(secondsSince1970());
    std::tm fields{};
    localtime_r(&now, &fields);
    return fields;
  }
};

}  // namespace tessaly

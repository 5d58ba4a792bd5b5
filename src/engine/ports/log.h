#pragma once

#include <string_view>

namespace tessaly {

/// The tag of all that is logged about advertising.
inline constexpr std::string_view kAdLogTag = "adTest";

/// Diagnostics, one line a call, from any thread.
class Log {
 public:
  virtual ~Log() = default;

  /// Of interest to a developer only.
  virtual void debug(std::string_view tag, std::string_view line) = 0;
  /// Something the player loses by: a missing picture, settings that cannot be saved.
  virtual void warn(std::string_view line) = 0;
};

}  // namespace tessaly

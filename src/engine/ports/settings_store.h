#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace tessaly {

using SettingValue = std::variant<int, float, bool>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;

/// Where the settings outlive the program.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  virtual SettingValues load() = 0;
  /// Keeps all of `changes` or none, and does not make the caller wait for the disk.
  virtual void commit(SettingValues changes) = 0;
};

}  // namespace tessaly

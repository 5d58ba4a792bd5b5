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
  /// Brings the store's own file up to date with all that was committed, in the background. The engine asks at each
  /// change of scene, so that a copy of that file alone is at most one screen behind.
  virtual void checkpoint() {}
  /// False while some of what was committed may not outlive the program: where the store cannot write at all, or from
  /// a commit that it could not write until it has written all that waits.
  virtual bool keeps() const { return true; }
};

}  // namespace tessaly

#pragma once

#include <concepts>
#include <mutex>
#include <optional>
#include <string_view>

#include "engine/ports/settings_store.h"

namespace tessaly {

template <class T>
concept SettingType = std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, bool>;

/// Everything the game remembers, as typed values under text keys. Reads come from memory; any thread may call.
class Settings {
 public:
  explicit Settings(SettingsStore& store);

  /// `fallback` where nothing is stored, or something of another type.
  template <SettingType T>
  T get(std::string_view key, T fallback) const {
    const std::optional<SettingValue> value = find(key);
    return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : fallback;
  }
  std::optional<SettingValue> find(std::string_view key) const;

  void set(std::string_view key, SettingValue value);
  /// Raises a stored count by one and returns its new value. A count stops at the largest int, and a negative one,
  /// which only a damaged file holds, counts as none, so the value written back is always 1 or more.
  int increment(std::string_view key);
  /// Raises a count towards `limit`: once it reaches the limit it starts again from 0, and this returns true.
  bool countTowards(std::string_view key, int limit);
  /// For what happens once: true until it has been asked, and stored as false from then on.
  bool takeOnce(std::string_view key);

  /// Hands everything written since the last commit to the store, to be kept together.
  void commit();

 private:
  SettingsStore& store_;
  mutable std::mutex mutex_;
  SettingValues values_;
  SettingValues uncommitted_;
};

}  // namespace tessaly

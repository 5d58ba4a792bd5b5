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
  /// Raises a counter by one, short of overflowing, and returns its new value.
  int increment(std::string_view key);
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

/*
 * Serves settings from a copy in memory that is loaded once, at construction. A write goes into
 * both maps under the lock: `values_` answers reads at once, and `uncommitted_` gathers what the
 * next commit hands to the store.
 */
#include "engine/core/settings.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace tessaly {

Settings::Settings(SettingsStore& store) : store_(store), values_(store.load()) {}

std::optional<SettingValue> Settings::find(std::string_view key) const {
  const std::scoped_lock lock(mutex_);
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void Settings::set(std::string_view key, SettingValue value) {
  const std::scoped_lock lock(mutex_);
  values_.insert_or_assign(std::string(key), value);
  uncommitted_.insert_or_assign(std::string(key), value);
}

int Settings::increment(std::string_view key) {
  // Clamping to one below the largest int keeps the + 1 from overflowing; a stored -3 becomes 0
  // and yields 1.
  const int raised = std::clamp(get(key, 0), 0, std::numeric_limits<int>::max() - 1) + 1;
  set(key, raised);
  return raised;
}

bool Settings::countTowards(std::string_view key, int limit) {
  // With a limit of 3, successive calls from 0 return false, false, true.
  if (increment(key) < limit) return false;
  set(key, 0);
  return true;
}

bool Settings::takeOnce(std::string_view key) {
  const bool due = get(key, true);
  set(key, false);
  return due;
}

void Settings::commit() {
  std::unique_lock lock(mutex_);
  if (uncommitted_.empty()) return;
  SettingValues changes = std::exchange(uncommitted_, {});
  // The changes are already taken out, so other threads can read and write while the store works;
  // what they write joins the next commit.
  lock.unlock();
  store_.commit(std::move(changes));
}

}  // namespace tessaly

#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/core/settings.h"

namespace tessaly {

/// The sub-mode that the menu or the random jump has stored, for a mode that has a table of them, counted from 1.
class SubModeChoice {
 public:
  SubModeChoice(const Settings& settings, std::string_view key, int fallback)
      : SubModeChoice(settings, key, fallback, fallback) {}
  /// For a mode that plays one sub-mode when none is stored and another when the stored one is unknown.
  SubModeChoice(const Settings& settings, std::string_view key, int whenUnset, int fallback)
      : value_(settings.get(key, whenUnset)), fallback_(fallback) {}

  /// For a mode that plays a value outside its range as the nearest one inside, in its keys too.
  SubModeChoice clampedTo(int lowest, int highest) const { return {std::clamp(value_, lowest, highest), fallback_}; }
  /// For a mode that plays a value outside its range as the fallback, in its keys too.
  SubModeChoice within(int lowest, int highest) const {
    return {value_ >= lowest && value_ <= highest ? value_ : fallback_, fallback_};
  }

  /// As it was stored, even if the mode does not know it.
  int value() const { return value_; }
  /// `stem` with that value, as in "bestTimeMode1_2".
  std::string key(std::string_view stem) const { return std::string(stem) + '_' + std::to_string(value_); }

  template <class Table>
  bool isIn(const Table& table) const {
    return value_ >= 1 && value_ <= std::ssize(table);
  }
  /// Its row, or that of the fallback where it has none.
  template <class Table>
  const auto& pick(const Table& table) const {
    return std::begin(table)[(isIn(table) ? value_ : fallback_) - 1];
  }

 private:
  SubModeChoice(int value, int fallback) : value_(value), fallback_(fallback) {}

  int value_;
  int fallback_;
};

}  // namespace tessaly

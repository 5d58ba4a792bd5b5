#include "play/frame/record.h"

#include "engine/core/settings.h"

namespace tessaly {
namespace {

/// A damaged value, which no run could have set or could ever beat, counts as no record.
float storedFloat(const Settings& settings, const std::string& key, float none) {
  constexpr float kBeyondPlay = 1e6f;
  const float stored = settings.get(key, none);
  return stored >= 0 && stored < kBeyondPlay ? stored : none;
}

}  // namespace

double Record::best(const Settings& settings) const {
  switch (kind_) {
    case Kind::HighestInt: return settings.get(key_, 0);
    case Kind::HighestFloat: return storedFloat(settings, key_, 0);
    case Kind::LowestFloat: return storedFloat(settings, key_, kNoTime);
    case Kind::None: break;
  }
  return 0;
}

bool Record::submit(Settings& settings, double result) const {
  const bool beats = kind_ == Kind::LowestFloat ? result < best(settings) : result > best(settings);
  if (kind_ == Kind::None || !beats) return false;
  settings.set(key_, kind_ == Kind::HighestInt ? SettingValue(static_cast<int>(result)) : static_cast<float>(result));
  return true;
}

}  // namespace tessaly

// What the player has chosen in the shop. A stored number that names nothing reads as the plain choice.
#pragma once

#include "engine/core/settings.h"
#include "services/stored_keys.h"

namespace tessaly {

inline constexpr int kTileSkins = 20;
inline constexpr int kBackgrounds = 19;
inline constexpr int kPlainBackground = 0;
/// Comes with a frame around the window and falling snow.
inline constexpr int kWinterBackground = 1;
inline constexpr const char* kWinterFrame = "kuang1.png";

inline int chosenGood(const Settings& settings, std::string_view key, int count) {
  const int stored = settings.get(key, 0);
  return stored >= 0 && stored < count ? stored : 0;
}
inline int chosenTileSkin(const Settings& settings) { return chosenGood(settings, key::kTileSkin, kTileSkins); }
inline int chosenBackground(const Settings& settings) { return chosenGood(settings, key::kBackground, kBackgrounds); }

}  // namespace tessaly

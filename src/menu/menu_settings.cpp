/*
 * Writes the settings that a visit to the menu leaves behind and reads back the page to show. Some
 * values are written on every call, others only after a check of what is stored, and the return
 * page is used up by reading it.
 */
#include "menu/menu_settings.h"

#include "engine/core/settings.h"
#include "engine/ports/clock.h"
#include "services/random_jump.h"
#include "services/stored_keys.h"
#include "services/tile_colors.h"

namespace tessaly {

void storeGameSettings(Settings& settings) {
  settings.set(key::kModeNums, static_cast<int>(randomModeTable().size()));
  settings.set(key::kVersionText1, 4);
  settings.set(key::kVersionText2, 0);
  settings.set(key::kGamesPerRatingPrompt, 12);
  settings.set(key::kResultsPerInterstitial, 5);
  settings.set(key::kAdsPopUpTime, 0.1f);
  settings.set(key::kResultsSinceInterstitial, 0);
}

void storeFirstStartChoices(Settings& settings) {
  if (!settings.takeOnce(versioned(settings, "beginner"))) return;
  settings.set(kColorNumKey, kRandomColorNum);
  settings.set(kSoundModeKey, static_cast<int>(SoundMode::Piano));
}

void stampLaunch(Settings& settings, const Clock& clock) {
  // Any stamp other than 0 keeps the time that is already stored.
  if (settings.get(key::kLaunchStamp, 0) != 0) return;
  settings.set(key::kLaunchStamp, 1);
  settings.set("GAME_EXTENSION_TIME", static_cast<int>(clock.secondsSince1970()));
}

StripPage takeReturnPage(Settings& settings) {
  constexpr int kStart = static_cast<int>(MenuPage::Start);
  const auto stored = static_cast<MenuPage>(settings.get(kMenuPageKey, kStart));
  // Reset before returning, so a stored Second gives Modes2 once and Start the next time.
  settings.set(kMenuPageKey, kStart);
  switch (stored) {
    case MenuPage::First: return StripPage::Modes1;
    case MenuPage::Second: return StripPage::Modes2;
    case MenuPage::Third: return StripPage::Modes3;
    // Also catches a stored number that matches no page.
    default: return StripPage::Start;
  }
}

}  // namespace tessaly

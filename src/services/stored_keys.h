// Stored settings that one screen writes and others read.
#pragma once

#include <string>
#include <string_view>

namespace tessaly {

class Settings;

namespace key {

// Written by every build of the menu.
inline constexpr std::string_view kModeNums = "modeNums";
inline constexpr std::string_view kVersionText1 = "versionText1";
inline constexpr std::string_view kVersionText2 = "versionText2";
inline constexpr std::string_view kGamesPerRatingPrompt = "maxRetryNumforRate";
inline constexpr std::string_view kAdsPopUpTime = "adsPopUpTime";
inline constexpr std::string_view kResultsPerInterstitial = "maxRetryNumforAds";
inline constexpr std::string_view kResultsSinceInterstitial = "currentRetryNum";

// Chosen in the shop.
inline constexpr std::string_view kTileSkin = "tileNum";
inline constexpr std::string_view kBackground = "sceneNum";

/// 0 from the launch until the menu has first been built.
inline constexpr std::string_view kLaunchStamp = "GAME_EXTENSION_NUMBER";

/// Per version: the player has agreed to rate the game.
inline constexpr std::string_view kRated = "PingFen_TSY";
/// Per version: true until the mixer has been seen.
inline constexpr std::string_view kMixerIsNew = "mixStartLayer";

}  // namespace key

/// `stem` and the version pair, as in "beginnerMode8_v4_0", so that a new version starts such a key afresh.
std::string versioned(const Settings& settings, std::string_view stem);

}  // namespace tessaly

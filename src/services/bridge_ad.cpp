#include "services/bridge_ad.h"

#include "engine/core/settings.h"

namespace tessaly {
namespace {

constexpr std::string_view kWatchEndKey = "isWatchEnd";
// The host reads this one; the game only clears it, before every full-screen advertisement.
constexpr std::string_view kShowAdsKey = "SHOW_ADS";

}  // namespace

void BridgeAd::showInterstritial(int a, int b) {
  if (!host_.hasInterstritial()) return;
  settings_.set(kShowAdsKey, false);
  host_.showInterstritial(a, b);
}

void BridgeAd::showRewardVideo() {
  settings_.set(kShowAdsKey, false);
  host_.showVideo();
}

bool BridgeAd::isWatchEnd() const { return settings_.get(kWatchEndKey, false); }

void BridgeAd::resetWatchState() { settings_.set(kWatchEndKey, false); }

void BridgeAd::onVideoFinished() { settings_.set(kWatchEndKey, true); }

}  // namespace tessaly

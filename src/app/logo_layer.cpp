#include "app/logo_layer.h"

#include "engine/nodes/sprite.h"
#include "services/bridge_ad.h"
#include "services/navigation.h"

namespace tessaly {

namespace {

// The logo stands this long. The menu is built once the logo has been drawn, and readies its pictures while it stands.
constexpr Seconds kLogoStands = 0.2s;
constexpr Seconds kMenuBuilt = 2.0s / kTicksPerSecond;

}  // namespace

void LogoLayer::Wbody() {
  add<Sprite>({.at = kCenter, .z = 2}, kPicture);
  after(kMenuBuilt, &LogoLayer::goToStartLayer);
  BridgeAd(context()).hideBanner();
}

void LogoLayer::goToStartLayer() {
  go(context(), {.screen = ScreenId::Menu, .transition = {}, .readiedFor = kLogoStands - kMenuBuilt});
}

}  // namespace tessaly

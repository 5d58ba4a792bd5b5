#include "app/logo_layer.h"

#include "engine/nodes/sprite.h"
#include "services/bridge_ad.h"
#include "services/navigation.h"

namespace tessaly {

void LogoLayer::Wbody() {
  add<Sprite>({.at = kCenter, .z = 2}, "logoip5.png");
  after(0.2s, &LogoLayer::goToStartLayer);
  BridgeAd(context()).hideBanner();
}

void LogoLayer::goToStartLayer() { go(context(), {.screen = ScreenId::Menu, .transition = {}}); }

}  // namespace tessaly

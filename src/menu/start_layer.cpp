/*
 * Builds the main menu in one pass over the settings and the strip. Settings are stored and the
 * launch stamped first, then the strip jumps to the page taken from them, and the pages' content
 * goes on afterwards. Winter frames join three pages when the winter background is chosen.
 */
#include "menu/start_layer.h"

#include "engine/nodes/sprite.h"
#include "menu/menu_settings.h"
#include "menu/menu_style.h"
#include "menu/mode_pages.h"
#include "menu/options_page.h"
#include "menu/song_page.h"
#include "menu/start_screen.h"
#include "services/bridge_ad.h"
#include "services/shop_goods.h"

namespace tessaly {

void StartLayer::Wbody() {
  sceneOf(*this).setName(kNoBannerScene);
  storeGameSettings(settings());
  storeFirstStartChoices(settings());
  stampLaunch(settings(), context().clock);
  jumpTo(takeReturnPage(settings()));

  add<ColorLayer>({.z = -2}, kMenuGrey, Size{4 * kWidth, kHeight});
  addSongPage(*this);
  addOptionsPage(*this);
  addStartScreen(*this);
  addModePages(*this);
  if (chosenBackground(settings()) == kWinterBackground) addWinterFrames();

  BridgeAd(context()).hideBanner();
}

void StartLayer::addWinterFrames() {
  for (const StripPage page : {StripPage::Modes1, StripPage::Modes2, StripPage::Start}) {
    add<Sprite>({.at = onPage(page, kCenter), .z = 6}, kWinterFrame);
  }
}

}  // namespace tessaly

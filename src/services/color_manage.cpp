/*
 * Decides how a screen's tiles are coloured and skinned, and hands requests about diamonds to the
 * bar and banner that it owns as children. The colour follows from a mode and a number, which
 * getTileColors turns into tileColor_.
 */
#include "services/color_manage.h"

#include <fmt/core.h>

#include "engine/content/assets.h"
#include "engine/nodes/particles.h"
#include "services/diamond_bar.h"
#include "services/reward_banner.h"
#include "services/share_picture.h"
#include "services/shop_goods.h"
#include "services/wallet.h"

namespace tessaly {

// The members are initialised in the order of their declaration, so coinBar_ must stay declared
// before rewardBanner_, which is given it.
ColorManage::ColorManage(Context& context)
    : Layer(context),
      tilesColorMode_(storedColorChoice(settings()).mode),
      tilesColorNum_(storedColorChoice(settings()).number),
      tileSkinTexture_(context.assets.picture(fmt::format("tileSkin{}.png", chosenTileSkin(settings())))),
      coinBar_(add<DiamondBar>({.z = 10, .visible = false})),
      rewardBanner_(add<RewardBanner>({.z = 20}, coinBar_)) {
  getTileColors();
  if (chosenBackground(settings()) == kWinterBackground) {
    // The frame at 11 covers the coin bar at 10 but stays below the reward banner at 20.
    add<Sprite>({.at = kCenter, .z = 11}, kWinterFrame);
    add<Particles>({.at = kWindow.at({0.6f, 1.3f}), .z = 9999}, "strom_s2.plist");
  }
}

void ColorManage::getTileColors() {
  if (tilesColorMode_ != ColorMode::Fixed) {
    tileColor_ = drawFamilyShade(random(), tilesColorNum_);
    return;
  }
  // The drawn number replaces the request for a random one, so later calls keep the colour and
  // tilesColorNum reports the number drawn.
  if (tilesColorNum_ == kRandomColorNum) tilesColorNum_ = drawFixedColorNum(random());
  tileColor_ = fixedTileColor(tilesColorNum_);
}

Rgb ColorManage::nextTileColor() {
  if (tilesColorMode_ == ColorMode::Family) getTileColors();
  return tileColor_;
}

void ColorManage::choose(ColorMode mode, int number) {
  tilesColorMode_ = mode;
  tilesColorNum_ = number;
  getTileColors();
}

// An award of 0 leaves the balance alone and just shows it.
void ColorManage::showCoinNums(int award) {
  Wallet(settings()).add(award);
  coinBar_.refresh();
  coinBar_.setVisible(true);
}

void ColorManage::FreeDiamonds(Seconds delay) { rewardBanner_.after(delay, &RewardBanner::showFreeDiamonds); }

void ColorManage::screenshot() { saveSharePicture(context()); }

}  // namespace tessaly

/*
 * Lays out the shop screen from top to bottom: header, headings, two lists and the back bar. The
 * bands are derived from the area of the lists, so moving that area moves its neighbours too.
 * Buying and choosing happen inside the lists, while this layer handles only the way back to the
 * menu.
 */
#include "shop/shop.h"

#include <array>

#include "services/bridge_ad.h"
#include "services/color_manage.h"
#include "services/house_style.h"
#include "services/label_arrow.h"
#include "services/music_manage.h"
#include "services/navigation.h"
#include "shop/shop_list.h"

namespace tessaly {
namespace {

constexpr Rgb kPurple{165, 76, 222};
constexpr Rect kLists = TableViewShop::kArea;
constexpr Rect kHeadings{{0, kLists.top()}, {kWidth, 60}};
// With the lists from 110 to kHeight - 170, the headings reach kHeight - 110, which leaves the
// header the top 110.
constexpr Rect kHeader{{0, kHeadings.top()}, {kWidth, kHeight - kHeadings.top()}};

// Each list keeps a reference to its shelf, so these must outlive the screen.
constexpr std::array kShelves{
    Shelf{.goods = kSkinGoods,
          .heading = {"Tiles Skin", "块儿时装"},
          .left = 0,
          .cellHeight = 146,
          .thumbnails = "tileSkin_s",
          .lockedThumbnailX = 120,
          .priceX = 176,
          .lockOffset = {-130, 0}},
    Shelf{.goods = kBackgroundGoods,
          .heading = {"Background", "背景"},
          .left = TableViewShop::kColumnWidth,
          .cellHeight = 270,
          .thumbnails = "scene_s",
          .lockedThumbnailX = 90,
          .priceX = 170,
          .lockOffset = {26, 50}},
};

}  // namespace

void Shop::Wbody() {
  sceneOf(*this).setName(kNoBannerScene);
  musicManage_ = &add<MusicManage>({.z = MusicManage::kDepth, .visible = false});
  add<ColorManage>({.z = ColorManage::kDepthInMenus});
  settings().set(versioned(settings(), "shop"), false);

  add<ColorLayer>({.z = -2}, Rgb{230, 230, 230});
  addHeader();
  // Starts at 110 and ends at kHeight - 110, so the divider runs through the headings as well as
  // the lists.
  add<ColorLayer>({.at = Vec2{kCenter.x - 1, kLists.bottom()}, .z = 3}, Rgba{kBlack, 100}, Size{2, kHeight - 220});
  addBackBar();

  // One balance serves both lists, which hold a reference to it and refresh it after a purchase.
  // It therefore has to exist before them.
  auto& balance = add<DiamondBar>({.z = 5, .opacity = 100}, "coinBg2.png");
  for (const Shelf& shelf : kShelves) {
    add<Label>({.at = Vec2{shelf.left + TableViewShop::kColumnWidth / 2, kHeadings.center().y}, .z = 6},
               tr(shelf.heading), headline(context(), 30));
    add<TableViewShop>({.z = 2}, shelf, balance);
  }

  setTouchMode(TouchMode::OneByOne);
  BridgeAd(context()).hideBanner();
}

void Shop::addHeader() {
  add<ColorLayer>({.at = kHeader.origin, .z = 2}, kPurple, kHeader.size);
  add<ColorLayer>({.at = kHeadings.origin, .z = 2}, Rgba{kPurple, 150}, kHeadings.size);
  add<Label>({.at = kHeader.center() - Vec2{90, 0}, .z = 6}, tr({"SHOP", "商城"}),
             headline(context(), tr<float>({45, 50})));
}

void Shop::addBackBar() {
  // The qualified name is needed: inside the class, a plain addBackBar would find the member
  // function, which takes no arguments.
  backBar_ = &tessaly::addBackBar(
      *this,
      {.size = {kWidth, kLists.bottom()}, .opacity = 160, .fontSize = {40, 42}, .arrowGap = 12, .arrowScale = 0.65f});
}

bool Shop::onTouchBegan(const Touch& touch) {
  if (backBar_->covers(touch.at)) buttonBack_callback();
  return true;
}

void Shop::buttonBack_callback() {
  musicManage_->buttonSound();
  go(context(), menuAt(MenuPage::Start, kFromLeft));
}

}  // namespace tessaly

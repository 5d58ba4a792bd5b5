/*
 * Builds the colour screen and passes each pick on to everything that shows it. Both lists report
 * to pick(), which stores the choice, hands it to ColorManage and then has the preview and the
 * markers follow. Wbody() has to run before any touch or pick, as it fills the pointers that those
 * handlers use without a check.
 */
#include "shop/color_select.h"

#include "engine/core/settings.h"
#include "engine/nodes/button.h"
#include "engine/nodes/label.h"
#include "services/bridge_ad.h"
#include "services/house_style.h"
#include "services/music_manage.h"
#include "services/navigation.h"
#include "services/stored_keys.h"
#include "shop/color_list.h"
#include "shop/color_preview.h"

namespace tessaly {
namespace {

constexpr int kVisitsWithHelp = 2;
/// The middle of the clear window in the background picture, above that picture's bottom edge.
constexpr float kPreviewY = 688;

}  // namespace

void ColorSelect::Wbody() {
  sceneOf(*this).setName(kNoBannerScene);
  musicManage_ = &add<MusicManage>({.z = MusicManage::kDepth});
  colorManage_ = &add<ColorManage>({.z = ColorManage::kDepthInMenus});
  settings().set(versioned(settings(), "beginnerColorSelect"), false);

  add<ColorLayer>({.z = -2}, kBlack);
  auto& background =
      add<Sprite>({.at = Vec2{kCenter.x, kHeight - 3}, .z = 10, .anchor = Vec2{0.5f, 1}}, "colorSelectBg.png");
  // ColorManage is added before this, because the preview's constructor already asks it for tile
  // colours. The negative z puts the board behind its parent picture.
  previewFrame_ =
      &background.add<ColorPreview>({.at = Vec2{background.width() / 2, kPreviewY}, .z = -10}, *colorManage_);
  // Covers the gap above the picture, through which the topmost tiles would show.
  add<ColorLayer>({.at = Vec2{0, kHeight - 10}, .z = 11}, kWhite, Size{kWidth, 10});

  const auto onPick = [this](ColorChoice choice) { pick(choice); };
  familyList_ = &add<TableViewLayer>({.z = 20}, kFamilySwatches, onPick);
  fixedColorList_ = &add<TableViewLayer>({.z = 20}, kFixedSwatches, onPick);
  add<Button>({.at = Vec2{50, kCenter.y + 100}, .z = 21, .opacity = 180}, "button_back2.png", "button_back2_P.png",
              [this] { buttonBack_callback(); });
  addHelpOverlay();

  setTouchMode(TouchMode::OneByOne);
  BridgeAd(context()).hideBanner();
}

void ColorSelect::addHelpOverlay() {
  const int visit = settings().increment("playNumberColorSelect_v4_15");
  // Added on later visits too, only hidden, so onTouchBegan can hide it without asking whether it
  // exists.
  helpOverlay_ = &add<ColorLayer>({.at = Vec2{0, kHeight * 0.75f - 100}, .z = 800, .visible = visit <= kVisitsWithHelp},
                                  Rgba{60, 60, 60, 230}, Size{kWidth, 200});
  const Font font = arial(tr<float>({46, 45}));
  helpOverlay_->add<Label>({.at = Vec2{kCenter.x, 140}, .z = 1, .color = kRed},
                           tr({"There are 87 beautiful colors!", "共有87种颜色供您选择！"}), font);
  helpOverlay_->add<Label>({.at = Vec2{kCenter.x, 60}, .z = 1, .color = kGreen},
                           tr({"Drag to see more.", "拖动颜色条可查看全部颜色"}), font);
}

bool ColorSelect::onTouchBegan(const Touch& /*touch*/) {
  helpOverlay_->setVisible(false);
  return true;
}

// The order matters: the markers compare their cells with the stored choice, and the preview draws
// its colours from ColorManage, so both sources are set first. Both lists are updated because a
// pick in one may take the marker from the other.
void ColorSelect::pick(ColorChoice choice) {
  storeColorChoice(settings(), choice);
  colorManage_->choose(choice.mode, choice.number);
  previewFrame_->updateColors();
  familyList_->updateMarker();
  fixedColorList_->updateMarker();
}

void ColorSelect::buttonBack_callback() {
  BridgeAd(context()).hideBanner();
  musicManage_->buttonSound();
  go(context(), menuAt(MenuPage::Start, kFromBottom));
}

}  // namespace tessaly

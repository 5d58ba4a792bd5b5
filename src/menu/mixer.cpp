/*
 * Builds the mixer screen and answers touches on it. Wbody adds the sound node first, because the
 * list of mixes is given a reference to it, and then the title and back bars. It keeps pointers to
 * the sound node and the back bar, and onTouchBegan follows both, so Wbody has to run before a
 * touch arrives.
 */
#include "menu/mixer.h"

#include "engine/core/settings.h"
#include "engine/nodes/label.h"
#include "menu/mix_list.h"
#include "services/bridge_ad.h"
#include "services/color_manage.h"
#include "services/house_style.h"
#include "services/label_arrow.h"
#include "services/music_manage.h"
#include "services/navigation.h"
#include "services/stored_keys.h"

namespace tessaly {
namespace {

constexpr Size kBar{kWidth, kHeight / 9};

}  // namespace

void MixStartLayer::Wbody() {
  sceneOf(*this).setName(kNoBannerScene);
  add<ColorLayer>({.z = -2}, Rgb{220, 220, 220});
  // Visible: the background from the shop shows through the rows.
  musicManage_ = &add<MusicManage>({.z = MusicManage::kDepth});
  add<TableViewMixModes>({.z = 3}, *musicManage_);
  add<ColorManage>({.z = ColorManage::kDepthInModes});
  // Opening the screen is what ends its being new; the flag is cleared here, whether or not a mix
  // is then tapped.
  settings().set(versioned(settings(), key::kMixerIsNew), false);

  addTitleBar();
  addBackBar();
  setTouchMode(TouchMode::OneByOne);
  BridgeAd(context()).hideBanner();
}

void MixStartLayer::addTitleBar() {
  auto& bar = add<ColorLayer>({.at = Vec2{0, kHeight - kBar.height}, .z = 2}, Rgb{255, 156, 0}, kBar);
  bar.add<Label>({.at = kBar.center(), .z = 1}, tr({"MIXER", "合体屋"}), headline(context(), tr<float>({45, 50})));
}

void MixStartLayer::addBackBar() { backBar_ = &tessaly::addBackBar(*this, {.size = kBar}); }

bool MixStartLayer::onTouchBegan(const Touch& touch) {
  if (backBar_->covers(touch.at)) {
    musicManage_->buttonSound();
    go(context(), {ScreenId::Menu, {}, kFromLeft});
  }
  return true;
}

}  // namespace tessaly

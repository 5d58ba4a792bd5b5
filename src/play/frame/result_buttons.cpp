/*
 * Puts the same set of buttons on any panel passed to addTo and carries out what each does when
 * tapped. The buttons of all panels land in one list, so setEnabled switches them together, and
 * every panel shares the same exits and shared number. Leaving for the menu is a free function, so
 * code that has no result buttons can leave by the same steps.
 */
#include "play/frame/result_buttons.h"

#include "engine/core/settings.h"
#include "engine/scene/actions.h"
#include "play/frame/result_panel.h"
#include "services/bridge_ad.h"
#include "services/stored_keys.h"

namespace tessaly {

ResultButtons::ResultButtons(Context& context, const Exits& exits, MusicManage& music, ColorManage& colors,
                             int sharedNumber)
    : Node(context), exits_(exits), music_(music), colors_(colors), sharedNumber_(sharedNumber) {}

void ResultButtons::addTo(Node& panel, const Layout& layout) {
  Node& menu = panel.add<Node>({.z = ResultPanel::kContentDepth});
  // A stem gives both picture names: "button_again" becomes "button_again.png" and
  // "button_again_P.png". The button belongs to the panel's tree and only a plain pointer is kept
  // here, so setEnabled must not be called once a panel has been destroyed.
  const auto addButton = [&](const Text& stems, Vec2 at, float scale, void (ResultButtons::*callback)()) -> Button& {
    const std::string stem(tr(stems));
    return *buttons_.emplace_back(&menu.add<Button>({.at = at, .scale = scale, .rotation = layout.rotation},
                                                    stem + ".png", stem + "_P.png",
                                                    [this, callback] { (this->*callback)(); }));
  };
  addButton({"button_again", "button_againCN"}, layout.again, layout.wideScale, &ResultButtons::retryButton_callback)
      .run(pulse(0.8s, 1.03f));
  addButton({"button_radomAgain", "button_radomAgainCN"}, layout.randomAgain, layout.wideScale,
            &ResultButtons::randomButton_callback)
      .run(pulse(0.8s, 1.03f));
  addButton({"button_share"}, layout.share, layout.smallScale, &ResultButtons::buttonShare_callback);
  addButton({"button_main", "button_mainCN"}, layout.main, layout.smallScale, &ResultButtons::buttonMain_callback);
  addButton({"button_rate2", "button_rate2CN"}, layout.shop, layout.smallScale, &ResultButtons::buttonRate_callback);
}

void ResultButtons::setEnabled(bool enabled) {
  for (Button* button : buttons_) button->setEnabled(enabled);
}

void ResultButtons::retryButton_callback() {
  music_.buttonSound();
  // Written before the jump, so the next run can already read it. Without storesIsAgain the
  // setting is left as it stands, not cleared.
  if (exits_.retry.storesIsAgain) settings().set("isAgain", true);
  go(context(),
     {.screen = sceneOf(*this).id(), .transition = {Transition::Style::FadeThroughBlack, exits_.retry.fade}});
}

void ResultButtons::randomButton_callback() {
  music_.buttonSound();
  music_.randMode();
}

void ResultButtons::buttonShare_callback() {
  if (!exits_.shareAlsoRates) music_.play(Effect::cameraSound);
  colors_.screenshot();
  // Sharing follows the screenshot request by 0.3 s, while the lines below run at once. With
  // shareAlsoRates the rated flag is therefore stored and rate() called before shareScore runs.
  after(0.3s, &ResultButtons::shareScore);
  if (!exits_.shareAlsoRates) return;
  // Sharing counts as rating: the player is not asked again.
  music_.buttonSound();
  settings().set(versioned(settings(), key::kRated), true);
  BridgeAd(context()).rate();
}

void ResultButtons::shareScore() {
  BridgeAd bridge(context());
  isChinese() ? bridge.shareWeChat(sharedNumber_) : bridge.shareDefault(sharedNumber_);
}

void leaveForMenu(Context& context, const Exits& exits, MusicManage& music) {
  if (exits.hidesBanner) BridgeAd(context).hideBanner();
  music.buttonSound();
  // An empty returnPage keeps the page stored earlier. The page has to be stored before go, which
  // leads to the menu by default.
  if (exits.returnPage) context.settings.set(kMenuPageKey, static_cast<int>(*exits.returnPage));
  go(context, exits.home);
}

void ResultButtons::buttonMain_callback() { leaveForMenu(context(), exits_, music_); }

// Opens the shop despite its name; rating happens in buttonShare_callback.
void ResultButtons::buttonRate_callback() {
  music_.buttonSound();
  go(context(), {ScreenId::Shop});
}

}  // namespace tessaly

/*
 * Fills the screen that offers the Halloween modes. `Wbody` has to run before any touch arrives,
 * because it sets `musicManage_` and `backBar_`, which the handlers use unchecked. Each row of
 * `kModeButtons` becomes a button that plays the tap sound and goes to its mode, while touches on
 * the back bar are handled by the layer itself.
 */
#include "menu/halloween_select.h"

#include <array>

#include "engine/nodes/button.h"
#include "engine/nodes/label.h"
#include "engine/nodes/particles.h"
#include "engine/scene/actions.h"
#include "services/bridge_ad.h"
#include "services/color_manage.h"
#include "services/house_style.h"
#include "services/label_arrow.h"
#include "services/music_manage.h"
#include "services/navigation.h"

namespace tessaly {
namespace {

using enum ScreenId;

// Decides the button's picture, the opposite colour for its text, and whether it gets bats.
enum class Shade { Black, White };

struct ModeButton {
  ScreenId mode;
  Vec2 at;  ///< In fractions of the window.
  Shade shade;
  Text label;
  // Chinese labels ignore this and use 46. LIGHTNING, the longest name, goes down to 30.
  float englishSize = 35;
};

// Two columns, each a step lower than the other, like tiles on a board.
constexpr auto kModeButtons = std::to_array<ModeButton>({
    {HalloweenClassic, {0.28f, 0.82f}, Shade::Black, {"CLASSIC", "经典"}},
    {HalloweenArcade, {0.69f, 0.75f}, Shade::White, {"ARCADE", "街机"}},
    {HalloweenFlappy, {0.28f, 0.57f}, Shade::White, {"FLAPPY", "贱鸟"}},
    {HalloweenLightning, {0.69f, 0.50f}, Shade::Black, {"LIGHTNING", "闪电"}, 30},
    {HalloweenForce, {0.28f, 0.32f}, Shade::Black, {"FORCE", "基友"}},
    {HalloweenStorm, {0.69f, 0.25f}, Shade::White, {"STORM", "暴雪"}},
});

constexpr std::string_view kSheet = "halloween.plist";
constexpr Size kBar{kWidth, kHeight / 9};

}  // namespace

void Halloween_ModeSelect::Wbody() {
  musicManage_ = &add<MusicManage>({.z = MusicManage::kDepth, .visible = false});
  add<ColorManage>({.z = ColorManage::kDepthInModes, .visible = false});
  add<Sprite>({.at = kCenter, .z = 1}, PictureName{"halloweenBg.png", kSheet});

  addModeButtons();
  addBackBar();
  setTouchMode(TouchMode::OneByOne);
  BridgeAd(context()).hideBanner();
}

void Halloween_ModeSelect::addModeButtons() {
  Node& menu = add<Node>({.z = 2});
  for (const ModeButton& each : kModeButtons) {
    const bool isBlack = each.shade == Shade::Black;
    const Vec2 at = kWindow.at(each.at);
    auto& button = menu.add<Button>({.at = at}, isBlack ? "blackBgHalloween.png" : "whiteBgHalloween.png",
                                    [this, mode = each.mode] {
                                      musicManage_->buttonSound();
                                      go(context(), {mode, {}, kFromTop});
                                    });
    button.run(pulse(0.8s, 0.94f));
    const Font font = headline(context(), tr<float>({each.englishSize, 46}));
    // A child of the button, so it pulses along with it.
    button.add<Label>({.at = button.size().at({0.5f, 0.34f}), .z = 1, .color = isBlack ? kWhite : kBlack},
                      tr(each.label), font);
    // Added to the layer, not to the button, so the pulse does not scale the bats. Depth 50 puts
    // them above the buttons at 2 and the bar at 5.
    if (isBlack) add<Particles>({.at = at, .z = 50, .scale = 2.4f}, "halloweenBat.plist");
  }
}

void Halloween_ModeSelect::addBackBar() {
  // The qualifier is needed: inside the class the bare name finds this member function, which
  // takes no arguments.
  backBar_ = &tessaly::addBackBar(*this, {.size = kBar, .pointsRight = true, .z = 5});
}

bool Halloween_ModeSelect::onTouchBegan(const Touch& touch) {
  if (backBar_->covers(touch.at)) {
    musicManage_->buttonSound();
    go(context(), {ScreenId::Menu, {}, kFromRight});
  }
  return true;
}

}  // namespace tessaly

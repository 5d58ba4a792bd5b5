/*
 * Shows a picture above a scene that is paused meanwhile. The layer first darkens, then adds the
 * picture and its two buttons; pressing No fades everything out, and only then is the popup
 * removed and the scene resumed. The banner advertisement is hidden for the same span.
 */
#include "promo/promo_popup.h"

#include <algorithm>
#include <utility>

#include "engine/nodes/button.h"
#include "engine/ports/log.h"
#include "engine/scene/actions.h"
#include "services/bridge_ad.h"
#include "services/navigation.h"

namespace tessaly {
namespace {

constexpr Seconds kFade = 0.5s;
constexpr std::uint8_t kShade = 200;

// The values are signs: placeInCorner multiplies the distance from the centre by them.
enum class Side { Left = -1, Right = 1 };

/// In a lower corner of the picture. If that reaches out of the window the button does not follow: it is the way out.
void placeInCorner(Button& button, Size picture, Side side) {
  // For a picture 600 wide, in a window at least as wide, and a button 90 wide, this is 300 - 30 =
  // 270 from the centre.
  const float across = std::min(picture.width, kWidth) / 2 - button.width() / 3;
  const float down = std::min(picture.height, kHeight) / 2 - button.height() / 3;
  button.setPosition(kCenter + Vec2{static_cast<float>(side) * across, -down});
}

}  // namespace

void PromoPopup::showOver(Scene& scene, Picture picture) {
  const auto isPopup = [](const auto& child) { return dynamic_cast<PromoPopup*>(child.get()) != nullptr; };
  // The old popup goes without close_callback, so the scene is not resumed in between; the new
  // popup takes over the duty to do that.
  if (const auto old = std::ranges::find_if(scene.children(), isPopup); old != scene.children().end()) (*old)->remove();
  BridgeAd(scene.context()).hideBanner();
  scene.setPaused(true);
  scene.add<PromoPopup>({.z = 1'000'000, .tag = 0}, std::move(picture));
}

PromoPopup::PromoPopup(Context& context, Picture picture)
    : ColorLayer(context, {kBlack, 0}), picture_(std::move(picture)) {
  // The buttons do not exist until the shade is complete, so the popup cannot be closed while it
  // is still fading in.
  run(sequence(fadeTo(kFade, kShade), call([this] { imgSeqActCallback(); })));
}

void PromoPopup::imgSeqActCallback() {
  setTouchMode(TouchMode::OneByOne);
  const Size picture = add<Sprite>({.at = kCenter}, picture_).size();

  auto& no = add<Button>({.scale = 0.5f}, "buttonNo.png", [this] { RemoveLy(); });
  no.onTouch = [this](TouchPhase) { context().log.debug(kAdLogTag, "uuuuuuuuuuuuuuuuuuuuuuuuuu"); };
  placeInCorner(no, picture, Side::Left);
  // Yes leads nowhere: a link from the feed is never opened.
  placeInCorner(add<Button>({.scale = 0.5f}, "buttonYes.png"), picture, Side::Right);
}

void PromoPopup::RemoveLy() {
  // The children get fades of their own, as long as the layer's, so all are gone when
  // close_callback runs.
  for (const auto& child : children()) child->run(fadeOut(kFade));
  run(sequence(fadeOut(kFade), call([this] { close_callback(); })));
}

void PromoPopup::close_callback() {
  // The scene is looked up while the popup is still in it, before remove takes it out.
  Scene& scene = sceneOf(*this);
  remove();
  scene.setPaused(false);
  if (scene.name() != kNoBannerScene) BridgeAd(context()).showBanner();
}

}  // namespace tessaly

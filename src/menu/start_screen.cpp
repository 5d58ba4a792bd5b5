/*
 * Lays out the start page: ground and logo first, then the tour's node, the start button and the
 * picture buttons that lead elsewhere. The handlers hold references to the strip and to the
 * walkthrough, which is itself added to the strip, so the walkthrough has to exist before the
 * start button is made. The start button is replaced whenever the strip turns to this page, while
 * the rest is added once.
 */
#include "menu/start_screen.h"

#include "engine/content/assets.h"
#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/nodes/button.h"
#include "menu/menu_style.h"
#include "menu/walkthrough.h"
#include "services/diamond_bar.h"
#include "services/house_style.h"
#include "services/stored_keys.h"

namespace tessaly {
namespace {

constexpr int kStartButtonTag = 1001;
constexpr int kStartButtonPictures = 4;
constexpr Vec2 kStartButtonAt = kWindow.at({0.5f, 0.45f});

// Each layer covers half the width and half the height; the black ones start at the origin and at
// the centre, the white ones take the two corners left.
void addCheckerboard(MenuStrip& strip) {
  constexpr Size kQuarter{kWidth / 2, kHeight / 2};
  strip.add<ColorLayer>({.z = -1}, kBlack, kQuarter);
  strip.add<ColorLayer>({.at = kCenter, .z = -1}, kBlack, kQuarter);
  strip.add<ColorLayer>({.at = Vec2{0, kCenter.y}, .z = -1}, kWhite, kQuarter);
  strip.add<ColorLayer>({.at = Vec2{kCenter.x, 0}, .z = -1}, kWhite, kQuarter);
}

void addLogo(MenuStrip& strip) {
  constexpr Vec2 kAt = kWindow.at({0.5f, 0.74f});
  strip.add<Sprite>({.at = kAt, .z = 5}, menuFrame(localPicture(strip.context(), "gameLogo")));
  strip.add<Sprite>({.at = kAt + Vec2{170, -37}, .z = 6, .anchor = Vec2{0.5f, 1}, .scale = 0.9f}, "gameLogo_C.png");
}

/// In place of the last one, with a picture drawn anew.
void createStartButton(MenuStrip& strip, Walkthrough& walkthrough) {
  // The tag is the one link to the button before; on the first build there is none and nothing is
  // removed.
  if (Node* last = strip.childByTag(kStartButtonTag)) last->remove();
  // Whichever it draws, every picture the button may take comes with the menu, so that coming back to it never waits
  // for one it has not shown before.
  for (int each = 0; each < kStartButtonPictures; ++each) {
    strip.context().assets.picture(localPicture(strip.context(), "button_start", std::to_string(each)));
  }
  reseedFromClock(strip.context());
  // A draw of 10 gives 10 % 4 = 2, so the third of the pictures fetched above is used.
  const std::string picture =
      localPicture(strip.context(), "button_start", std::to_string(strip.random().next() % kStartButtonPictures));
  auto& button = strip.add<Button>({.at = kStartButtonAt, .z = 6, .tag = kStartButtonTag}, picture);
  button.run(bob(0.6s, {0, 8}));
  button.onTouch = [&strip, &walkthrough](TouchPhase phase) {
    // The button is still in reach while it slides away.
    if (phase != TouchPhase::Began || !strip.isInFront(StripPage::Start)) return;
    strip.turnTo(StripPage::Modes1);
    walkthrough.startIfPending();
  };
}

void openOptions(MenuStrip& strip) {
  // Checked before the counter, so that a tap while the page slides away is not counted as a
  // click.
  if (!strip.isInFront(StripPage::Start)) return;
  strip.settings().increment(versioned(strip.settings(), "optionsClickNum"));
  strip.turnTo(StripPage::Options);
}

void addPictureButtons(MenuStrip& strip) {
  constexpr float kLeft = kWidth / 4;
  constexpr float kRight = 3 * kWidth / 4;
  constexpr float kLower = 0.14f * kHeight;
  constexpr float kUpper = kStartButtonAt.y - 160;

  Node& startMenu = strip.add<Node>({.z = 8});
  const auto addButton = [&](std::string_view stem, Vec2 at, MenuStrip::Handler onClick) -> Button& {
    const PictureName picture = menuFrame(localPicture(strip.context(), stem));
    return startMenu.add<Button>({.at = at, .scale = 0.9f}, picture, std::move(onClick));
  };
  addButton("button_set", {kLeft, kLower}, [&strip] { openOptions(strip); });
  addButton("button_color", {kRight, kLower}, [&strip] { strip.leaveFor({ScreenId::ColorSelect, {}, kFromTop}); });
  Button& shop = addButton("button_extra", {kLeft, kUpper}, [&strip] { strip.leaveFor({ScreenId::Shop}); });
  Button& mixer = addButton("button_mixer", {kRight, kUpper}, [&strip] { strip.leaveFor({ScreenId::Mixer}); });
  for (Button* button : {&shop, &mixer}) button->run(pulse(0.8s, 0.94f));
  // The settings button has no screen to read ahead, since the options are a page of this strip.
  for (const ScreenId away : {ScreenId::Shop, ScreenId::Mixer, ScreenId::ColorSelect}) {
    strip.context().director.readAhead(away);
  }

  // With nothing stored the mixer counts as new and the flag shows.
  const bool mixerIsNew = strip.settings().get(versioned(strip.settings(), key::kMixerIsNew), true);
  // The mixer's position is relative to startMenu, yet serves on the strip because startMenu is
  // given no place of its own.
  strip.add<Sprite>({.at = mixer.position() + Vec2{96, -54}, .z = 9, .visible = mixerIsNew}, menuFrame("newFlag2.png"));
}

}  // namespace

void addStartScreen(MenuStrip& strip) {
  addCheckerboard(strip);
  addLogo(strip);

  auto& walkthrough = strip.add<Walkthrough>({}, strip);
  createStartButton(strip, walkthrough);
  strip.whenTurnedTo(StripPage::Start, [&strip, &walkthrough] { createStartButton(strip, walkthrough); });

  addPictureButtons(strip);
  strip.whenTouched(StripPage::Start, strip.add<DiamondBar>({.z = 3}), [&strip] { strip.leaveFor({ScreenId::Shop}); });
}

}  // namespace tessaly

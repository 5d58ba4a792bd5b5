/*
 * Runs a timed tour as a chain in which each step schedules the next: startIfPending turns touches
 * off, ready drops the banner in, go lifts it out, autoNext turns the pages and realStart gives
 * touches back. The chain takes 4.8 seconds in sum (0.3 + 2.5 + 0.5 + 1.5). Breaking it anywhere
 * would leave the strip without touches.
 */
#include "menu/walkthrough.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/settings.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/actions.h"
#include "services/house_style.h"
#include "services/random_jump.h"
#include "services/stored_keys.h"

namespace tessaly {
namespace {

constexpr Size kBanner{kWidth, 200};
constexpr float kBounce = 30;

Sprite& addTappingFinger(MenuStrip& strip) {
  const PictureName lifted{"helpFinger_00.png", "helpFingerTT.plist"};
  const PictureName pressing{"helpFinger_01.png", lifted.sheet};
  auto& finger = strip.add<Sprite>(
      {.at = onPage(StripPage::Modes1, {kWidth - 100, 60}), .z = 3, .scale = 0.7f, .opacity = 200, .visible = false},
      lifted);
  const auto show = [&finger](const PictureName& frame) {
    return call([&finger, frame] { finger.setPicture(frame); });
  };
  finger.run(forever(sequence(delay(0.2s), show(pressing), delay(0.2s), show(lifted))));
  return finger;
}

}  // namespace

Walkthrough::Walkthrough(Context& context, MenuStrip& strip)
    : Node(context), strip_(strip), helpFinger_(addTappingFinger(strip)) {}

void Walkthrough::startIfPending() {
  if (!settings().takeOnce(versioned(settings(), "beginnerStartLayer"))) return;
  strip_.setTouchMode(TouchMode::Off);
  after(0.3s, &Walkthrough::ready);
}

void Walkthrough::ready() {
  // The format string is chosen by language at run time, hence fmt::runtime in place of the
  // compile-time check.
  const std::string title =
      fmt::format(fmt::runtime(tr({"{} Awesome Modes!", "这里有 {} 种游戏模式！"})), randomModeTable().size());
  const std::string_view hint = tr({"Press \"NEXT\" to See More", "点击\"下一页\"查看更多模式"});

  banner_ = &strip_.add<ColorLayer>({.at = onPage(StripPage::Modes1, {0, kHeight}), .z = 30}, kRed, kBanner);
  banner_->add<Label>({.at = kBanner.at({0.5f, 0.7f}), .z = 1}, title, headline(context(), 55));
  banner_->add<Label>({.at = kBanner.at({0.5f, 0.3f}), .z = 1, .color = Rgb{255, 252, 25}}, hint,
                      headline(context(), 42));
  // From the window's upper edge the banner falls half a window height, then springs back 30, and
  // rests at kHeight / 2 + 30.
  banner_->run(sequence(moveBy(0.2s, {0, -kHeight / 2}), moveBy(0.15s, {0, kBounce})));
  strip_.musicManage().play(Effect::startInSound);
  after(2.5s, &Walkthrough::go);
}

void Walkthrough::go() {
  // The first move undoes the bounce; the second ends at 1.2 * kHeight, above the window. Together
  // they last 0.5 seconds, the delay after which autoNext removes the banner.
  banner_->run(sequence(moveBy(0.2s, {0, -kBounce}), moveBy(0.3s, {0, 0.7f * kHeight})));
  strip_.musicManage().play(Effect::startOutSound);
  after(0.5s, &Walkthrough::autoNext);
}

void Walkthrough::autoNext() {
  std::exchange(banner_, nullptr)->remove();
  helpFinger_.setVisible(true);
  // All three delays count from this moment, so touches return 0.3 seconds after the last turn
  // begins.
  after(0.7s, [this] { strip_.turnTo(StripPage::Modes2); });
  after(1.2s, [this] { strip_.turnTo(StripPage::Modes3); });
  after(1.5s, &Walkthrough::realStart);
}

void Walkthrough::realStart() {
  helpFinger_.setVisible(false);
  strip_.setTouchMode(TouchMode::OneByOne);
}

}  // namespace tessaly

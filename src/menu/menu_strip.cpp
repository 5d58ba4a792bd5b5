/*
 * Slides one wide layer so that the chosen page fills the window, and hands touches to the captor
 * if one is set, otherwise to the areas of the page in front.
 */
#include "menu/menu_strip.h"

#include <algorithm>

#include "engine/scene/actions.h"

namespace tessaly {

MenuStrip::MenuStrip(Context& context)
    : Layer(context), musicManage_(add<MusicManage>({.z = MusicManage::kDepth, .visible = false})) {
  setTouchMode(TouchMode::OneByOne);
}

void MenuStrip::jumpTo(StripPage page) {
  setPosition(Vec2{} - onPage(page));
  menuState_ = page;
}

void MenuStrip::turnTo(StripPage page) {
  playMusic();
  // The strip moves against the order of the pages: from Start to Modes1 it shifts one window
  // width to the left.
  run(moveBy(0.3s, onPage(menuState_) - onPage(page), kSineOut));
  menuState_ = page;
  if (const Handler& handler = pages_[page].onTurnedTo) handler();
}

void MenuStrip::leaveFor(const Destination& destination) {
  playMusic();
  go(context(), destination);
}

void MenuStrip::whenTouched(StripPage page, const Node& area, Handler handler) {
  // Only the node's address is kept, so the node has to exist for as long as its page takes
  // touches.
  pages_[page].areas.push_back({&area, std::move(handler)});
}

bool MenuStrip::onTouchBegan(const Touch& touch) {
  if (captor_) {
    captor_();
    return true;
  }
  const auto& areas = pages_[menuState_].areas;
  const auto hit = std::ranges::find_if(areas, [&](const TouchArea& area) { return area.node->covers(touch.at); });
  if (hit != areas.end()) hit->handler();
  return true;
}

}  // namespace tessaly

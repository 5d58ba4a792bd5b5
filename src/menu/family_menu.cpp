/*
 * Builds a family's buttons shrunk onto its tile and moves them out and back. Opening lifts the
 * tile above the shade and captures the strip's touches; a touch that reaches the strip then
 * starts `close`, and `hide` undoes both once the buttons are back. Timers of their own change the
 * state, so their delays have to match the lengths of the animations.
 */
#include "menu/family_menu.h"

#include <fmt/core.h>

#include "engine/nodes/button.h"
#include "engine/scene/actions.h"
#include "services/house_style.h"

namespace tessaly {
namespace {

constexpr float kTuckedAway = 0.01f;

PictureName iconOf(const Context& context, const Family& family, std::size_t number) {
  const std::string stem = fmt::format("{}_{}", family.icons, number);
  return {family.iconsHaveWords ? localPicture(context, stem) : stem + ".png", "ChildModeIcons.plist"};
}

}  // namespace

Node& FamilyMenu::addShade(MenuStrip& strip) {
  return strip.add<ColorLayer>({.at = onPage(StripPage::Modes1), .z = kDepth - 1, .visible = false}, Rgba{kBlack, 200},
                               Size{3 * kWidth, kHeight});
}

// The depths are noted before `open` first lifts the pieces, so that `hide` can put them back.
FamilyMenu::FamilyMenu(Context& context, MenuStrip& strip, const Family& family, const Pieces& pieces)
    : Node(context),
      strip_(strip),
      family_(family),
      pieces_(pieces),
      squareDepth_(pieces.square.z()),
      labelDepth_(pieces.label.z()) {
  setVisible(false);
  for (std::size_t number = 1; const SubModeButton& button : buttonsOf(family.id)) {
    add<Button>({.at = home(), .scale = kTuckedAway}, iconOf(context, family, number++),
                [&strip, &button] { strip.leaveFor(button.opens); });
  }
}

void FamilyMenu::open() {
  state_ = State::Opening;
  strip_.playMusic();
  strip_.captureTouches([this] { close(); });
  pieces_.square.setZ(kDepth);
  pieces_.label.setZ(kDepth + 1);
  pieces_.shade.setVisible(true);
  setVisible(true);

  // The constructor added the buttons in the order of the slots, so counting children finds each
  // one's slot.
  for (std::size_t slot = 0; const auto& button : children()) {
    button->run(together(moveTo(0.1s, home() + family_.slots[slot++]),
                         sequence(scaleTo(0.1s, 1.4f), scaleTo(0.15s, family_.restingScale))));
  }
  // 0.1 s plus 0.15 s of scaling, which outlasts the 0.1 s move.
  after(0.25s, [this] { state_ = State::Open; });
  // While the buttons come out, what they lead to is readied.
  for (const SubModeButton& button : buttonsOf(family_.id)) context().director.readAhead(button.opens.screen);
}

void FamilyMenu::close() {
  // While the buttons are still moving, a captured touch ends here and changes nothing.
  if (state_ != State::Open) return;
  state_ = State::Closing;
  for (const auto& button : children()) {
    button->run(
        sequence(scaleTo(0.1s, family_.closingScale), together(scaleTo(0.1s, kTuckedAway), moveTo(0.1s, home()))));
  }
  after(0.2s, &FamilyMenu::hide);
}

void FamilyMenu::hide() {
  state_ = State::Closed;
  strip_.releaseTouches();
  pieces_.square.setZ(squareDepth_);
  pieces_.label.setZ(labelDepth_);
  pieces_.shade.setVisible(false);
  setVisible(false);
}

}  // namespace tessaly

/*
 * Builds a card with a button over a dimmed window, and removes it all when a touch ends on that
 * button. The card's height is known only once its texts are wrapped and stacked, so its
 * background and button are added after the labels, and z keeps them behind.
 */
#include "engine/nodes/message_box.h"

#include <string>

#include "engine/nodes/label.h"
#include "engine/nodes/polygon.h"

namespace tessaly {
namespace {

constexpr float kCardWidth = 540;
constexpr float kMargin = 36;
constexpr Size kButtonSize{260, 84};
constexpr float kShadowDrop = 6;
constexpr std::uint8_t kShadowOpacity = 70;

/// A shape and, a little below it, its shadow.
Polygon& addRaised(Node& parent, Vec2 at, int z, Size size, float radius, Rgb color) {
  const std::vector<Vec2> corners = roundedRectangle(size, radius);
  parent.add<Polygon>({.at = at - Vec2{0, kShadowDrop}, .z = z}, corners, Rgba{kBlack, kShadowOpacity});
  return parent.add<Polygon>({.at = at, .z = z + 1}, corners, color);
}

}  // namespace

MessageBox::MessageBox(Context& context, std::string_view title, std::string_view text, const MessageLook& look)
    : ColorLayer(context, {kBlack, 150}) {
  setTouchMode(TouchMode::OneByOne);
  auto& card = add<Layer>({});

  // The card grows upwards from its button.
  float top = kMargin + kButtonSize.height + kMargin;
  // Each call stacks a line above the one before, so the text comes before the title. The first
  // starts at 36 + 84 + 36 = 156. An empty line adds neither a label nor a margin.
  const auto stack = [&](std::string_view line, const Font& font) {
    if (line.empty()) return;
    const Placement place{.at = Vec2{kCardWidth / 2, top}, .z = 4, .anchor = Vec2{0.5f, 0}, .color = look.ink};
    const std::string wrapped = wrapText(line, font, kCardWidth - 2 * kMargin, context.graphics);
    top += card.add<Label>(place, wrapped, font).height() + kMargin;
  };
  stack(text, look.textFont);
  stack(title, look.titleFont);
  card.setSize({kCardWidth, top});
  card.setPosition(kCenter - card.size().center());

  addRaised(card, {}, 0, card.size(), look.cornerRadius, look.card).setBorder({.width = 4, .color = look.edge});
  // The button's shadow gets z 2 and its face 3, between the card's face at 1 and the labels at 4.
  button_ = &addRaised(card, {(kCardWidth - kButtonSize.width) / 2, kMargin}, 2, kButtonSize, kButtonSize.height / 2,
                       look.button);
  button_->add<Label>({.at = kButtonSize.center(), .color = look.buttonInk}, tr({"OK", "确定"}), look.buttonFont);
}

void MessageBox::onTouchEnded(const Touch& touch) {
  if (button_->covers(touch.at)) remove();
}

}  // namespace tessaly

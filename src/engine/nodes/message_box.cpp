#include "engine/nodes/message_box.h"

#include <string>

#include "engine/nodes/label.h"

namespace tessaly {
namespace {

constexpr float kCardWidth = 540;
constexpr float kMargin = 36;
constexpr Size kButtonSize{kCardWidth, 96};
constexpr Rgb kInk{40, 44, 60};
constexpr Font kTitleFont{"Arial-BoldMT", 38};
constexpr Font kTextFont{"arial", 30};

bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

/// Breaks lines at blanks, and inside a word where it has to: a path or a Chinese sentence has none.
std::string wrap(std::string_view text, const Font& font, Graphics& graphics) {
  std::string wrapped;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t characterStart = wrapped.size();
    do {
      wrapped += text[i++];
    } while (i < text.size() && continuesCharacter(text[i]));

    if (wrapped.back() == '\n') {
      lineStart = wrapped.size();
    } else if (graphics.measure(wrapped.substr(lineStart), font).width > kCardWidth - 2 * kMargin) {
      const std::size_t blank = wrapped.rfind(' ');
      if (blank != std::string::npos && blank > lineStart) {
        wrapped.erase(blank, 1);
        characterStart = blank;
      }
      wrapped.insert(characterStart, 1, '\n');
      lineStart = characterStart + 1;
    }
  }
  return wrapped;
}

}  // namespace

MessageBox::MessageBox(Context& context, std::string_view title, std::string_view text)
    : ColorLayer(context, {kBlack, 150}) {
  setTouchMode(TouchMode::OneByOne);
  auto& card = add<ColorLayer>({}, kWhite);
  button_ = &card.add<ColorLayer>({}, Rgb{0, 112, 238}, kButtonSize);
  button_->add<Label>({.at = kButtonSize.center()}, tr({"OK", "确定"}), kTitleFont);

  // The card grows upwards from its button.
  float top = kButtonSize.height + kMargin;
  const auto stack = [&](std::string_view words, const Font& font) {
    if (words.empty()) return;
    const Placement place{.at = Vec2{kCardWidth / 2, top}, .anchor = Vec2{0.5f, 0}, .color = kInk};
    top += card.add<Label>(place, wrap(words, font, context.graphics), font).height() + kMargin;
  };
  stack(text, kTextFont);
  stack(title, kTitleFont);
  card.setSize({kCardWidth, top});
  card.setPosition(kCenter - card.size().center());
}

void MessageBox::onTouchEnded(const Touch& touch) {
  if (button_->covers(touch.at)) remove();
}

}  // namespace tessaly

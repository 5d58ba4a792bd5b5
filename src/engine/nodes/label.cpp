#include "engine/nodes/label.h"

#include "engine/content/assets.h"
#include "engine/scene/painter.h"

namespace tessaly {

Label::Label(Context& context, std::string_view text, Font font) : Node(context), font_(font) { setText(text); }

void Label::setText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  setSize(context().graphics.measure(text_, font_));
}

void Label::paint(Painter& painter, const Affine& toScreen) const {
  painter.drawText(toScreen, size(), text_, font_, tint());
}

DigitLabel::DigitLabel(Context& context, int number, const PictureName& strip, Size cell)
    : Node(context), strip_(context.assets.picture(strip)), cell_(cell) {
  setNumber(number);
}

void DigitLabel::setNumber(int number) {
  text_ = std::to_string(number);
  setSize({cell_.width * static_cast<float>(text_.size()), cell_.height});
}

void DigitLabel::paint(Painter& painter, const Affine& toScreen) const {
  if (!strip_.texture) return;
  constexpr int kMinusCell = 10;
  Vec2 pen;
  for (const char character : text_) {
    const auto index = static_cast<float>(character == '-' ? kMinusCell : character - '0');
    const Rect source{strip_.source.origin + Vec2{index * cell_.width, 0}, cell_};
    painter.drawTexture(toScreen * Affine::translation(pen), *strip_.texture, source, tint());
    pen.x += cell_.width;
  }
}

}  // namespace tessaly

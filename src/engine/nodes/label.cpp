/*
 * Breaks text into lines by their measured width, and draws text either in a font or from a strip
 * of digit cells. Both labels set their size when their text changes, so a layout can read it
 * before anything is painted.
 */
#include "engine/nodes/label.h"

#include <string>

#include "engine/content/assets.h"
#include "engine/core/utf8.h"
#include "engine/scene/painter.h"

namespace tessaly {
namespace {

bool separatesFolders(char byte) { return byte == '/' || byte == '\\'; }

}  // namespace

std::string wrapText(std::string_view text, const Font& font, float width, Graphics& graphics) {
  std::string wrapped;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t characterStart = wrapped.size();
    // Takes over one whole UTF-8 character with its continuation bytes, so that no break can fall
    // inside it.
    do {
      wrapped += text[i++];
    } while (i < text.size() && continuesCharacter(text[i]));

    if (wrapped.back() == '\n') {
      lineStart = wrapped.size();
    } else if (graphics.measure(wrapped.substr(lineStart), font).width > width) {
      const std::size_t blank = wrapped.rfind(' ');
      std::size_t separator = lineStart;
      // The search starts before the character just added, and a separator that opens the line
      // does not count, so a path's leading '/' is not left alone on a line.
      for (std::size_t at = characterStart; at > lineStart + 1; --at) {
        if (separatesFolders(wrapped[at - 1])) {
          separator = at;
          break;
        }
      }
      if (blank != std::string::npos && blank > lineStart) {
        // The blank gives way to the line break. If "ab cd" grows too wide at 'd', blank is 2, the
        // text becomes "ab\ncd" and lineStart is 3.
        wrapped.erase(blank, 1);
        characterStart = blank;
      } else if (separator > lineStart) {
        characterStart = separator;
      }
      wrapped.insert(characterStart, 1, '\n');
      lineStart = characterStart + 1;
    }
  }
  return wrapped;
}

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
    // The number -12 takes the cells 10, 1 and 2.
    const auto index = static_cast<float>(character == '-' ? kMinusCell : character - '0');
    const Rect source{strip_.source.origin + Vec2{index * cell_.width, 0}, cell_};
    painter.drawTexture(toScreen * Affine::translation(pen), *strip_.texture, source, tint());
    pen.x += cell_.width;
  }
}

}  // namespace tessaly

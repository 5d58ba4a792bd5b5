#pragma once

#include <string>
#include <string_view>

#include "engine/content/picture.h"
#include "engine/scene/node.h"

namespace tessaly {

/// Breaks lines where the text would grow wider than `width`: at blanks, else after a folder's separator, and inside a
/// word only where it has to, since a Chinese sentence has neither.
std::string wrapText(std::string_view text, const Font& font, float width, Graphics& graphics);

/// Text in a font, white unless coloured, placed by its anchor. It knows its size as soon as its text is set. Its lines
/// break at '\n', each as high as one of a single line, and are centred on each other.
class Label : public Node {
 public:
  Label(Context& context, std::string_view text, Font font);

  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  const Font& font() const { return font_; }
  /// Scales the label down if its text is wider than `room`.
  void shrinkToFit(float room) { setScale(width() > room ? room / width() : 1); }

  std::string_view kind() const override { return "label"; }

 protected:
  void paint(Painter& painter, const Affine& toScreen) const override;

 private:
  std::string text_;
  Font font_;
};

/// A whole number drawn from a strip of equal cells: the digits 0 to 9, then a minus sign.
class DigitLabel : public Node {
 public:
  DigitLabel(Context& context, int number, const PictureName& strip, Size cell);

  const std::string& text() const { return text_; }
  void setNumber(int number);

  std::string_view kind() const override { return "digits"; }

 protected:
  void paint(Painter& painter, const Affine& toScreen) const override;

 private:
  std::string text_;
  Picture strip_;
  Size cell_;
};

}  // namespace tessaly

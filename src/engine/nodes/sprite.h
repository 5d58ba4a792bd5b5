#pragma once

#include "engine/content/picture.h"
#include "engine/scene/node.h"

namespace tessaly {

/// A picture, placed by its anchor and tinted by its colour. If the picture is missing the sprite is empty.
class Sprite : public Node {
 public:
  Sprite(Context& context, const PictureName& name);
  Sprite(Context& context, Picture picture);

  const Picture& picture() const { return picture_; }
  /// The sprite takes the picture's size and shows all of it.
  void setPicture(Picture picture);
  void setPicture(const PictureName& name);

  /// Shows only this part of the picture, in its pixels from its top left corner, and takes the part's size. What lies
  /// outside the picture is cut off; a part of no size shows nothing.
  void showPart(const Rect& part);
  /// In the picture's pixels from its top left corner; all of it unless `showPart` said otherwise.
  const Rect& part() const { return part_; }

  /// Flipping mirrors the picture only: neither the box nor the children change.
  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }

  std::string_view kind() const override { return "sprite"; }

 protected:
  void paint(Painter& painter, const Affine& toScreen) const override;
  /// Draws `shown` where the sprite's own picture would be, about the same centre.
  void paintPicture(Painter& painter, const Affine& toScreen, const Picture& shown) const;

 private:
  void paintSource(Painter& painter, const Affine& toScreen, const Texture& texture, const Rect& source) const;

  Picture picture_;
  Rect part_;
  bool flippedX_ = false;
  bool flippedY_ = false;
};

}  // namespace tessaly

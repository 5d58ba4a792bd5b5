/*
 * Draws one picture, or a part of it, mirrored if asked. A new picture goes through showPart,
 * which keeps the node's size equal to the part's, and both ways of painting meet in paintSource.
 */
#include "engine/nodes/sprite.h"

#include "engine/content/assets.h"
#include "engine/scene/painter.h"

namespace tessaly {

Sprite::Sprite(Context& context, const PictureName& name) : Sprite(context, context.assets.picture(name)) {}

Sprite::Sprite(Context& context, Picture picture) : Node(context) { setPicture(std::move(picture)); }

void Sprite::setPicture(Picture picture) {
  picture_ = std::move(picture);
  // Must follow the assignment, as the part is cut against the new picture's size.
  showPart({{}, picture_.source.size});
}

void Sprite::showPart(const Rect& part) {
  // Cut before the size is taken: of a picture 100 wide, a part from 80 that is 50 wide leaves a
  // box 20 wide.
  part_ = part.intersection({{}, picture_.source.size});
  setSize(part_.size);
}

void Sprite::setPicture(const PictureName& name) { setPicture(context().assets.picture(name)); }

void Sprite::paint(Painter& painter, const Affine& toScreen) const {
  if (!picture_.texture) return;
  paintSource(painter, toScreen, *picture_.texture, {picture_.source.origin + part_.origin, part_.size});
}

void Sprite::paintPicture(Painter& painter, const Affine& toScreen, const Picture& shown) const {
  if (shown.texture) paintSource(painter, toScreen, *shown.texture, shown.source);
}

void Sprite::paintSource(Painter& painter, const Affine& toScreen, const Texture& texture, const Rect& source) const {
  const Affine mirror{.a = flippedX_ ? -1.0f : 1.0f, .d = flippedY_ ? -1.0f : 1.0f};
  // Applied from right to left: the source's centre goes to the origin, is mirrored there, then
  // goes to the box's centre.
  const Affine inBox = Affine::translation(size().center()) * mirror * Affine::translation(-source.size.center());
  painter.drawTexture(toScreen * inBox, texture, source, tint());
}

}  // namespace tessaly

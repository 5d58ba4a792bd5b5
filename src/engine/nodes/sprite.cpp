#include "engine/nodes/sprite.h"

#include "engine/content/assets.h"
#include "engine/scene/painter.h"

namespace tessaly {

Sprite::Sprite(Context& context, const PictureName& name) : Sprite(context, context.assets.picture(name)) {}

Sprite::Sprite(Context& context, Picture picture) : Node(context) { setPicture(std::move(picture)); }

void Sprite::setPicture(Picture picture) {
  picture_ = std::move(picture);
  setSize(picture_.source.size);
}

void Sprite::setPicture(const PictureName& name) { setPicture(context().assets.picture(name)); }

void Sprite::paint(Painter& painter, const Affine& toScreen) const { paintPicture(painter, toScreen, picture_); }

void Sprite::paintPicture(Painter& painter, const Affine& toScreen, const Picture& shown) const {
  if (!shown.texture) return;
  const Affine mirror{.a = flippedX_ ? -1.0f : 1.0f, .d = flippedY_ ? -1.0f : 1.0f};
  const Affine inBox = Affine::translation(size().center()) * mirror * Affine::translation(-shown.source.size.center());
  painter.drawTexture(toScreen * inBox, *shown.texture, shown.source, tint());
}

}  // namespace tessaly

/*
 * Fills a rectangle with the node's tint, which the constructor sets from the colour and its
 * alpha.
 */
#include "engine/nodes/layer.h"

#include "engine/scene/painter.h"

namespace tessaly {

ColorLayer::ColorLayer(Context& context, Rgba color, Size size) : Layer(context, size) {
  setColor(color.rgb);
  setOpacity(color.alpha);
}

void ColorLayer::paint(Painter& painter, const Affine& toScreen) const { painter.fill(toScreen, size(), tint()); }

}  // namespace tessaly

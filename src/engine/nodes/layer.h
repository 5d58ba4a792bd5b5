#pragma once

#include "engine/scene/input_listener.h"
#include "engine/scene/node.h"

namespace tessaly {

/// As big as the window unless told otherwise. Placed by its lower left corner; scales and turns about its centre.
class Layer : public Node, public InputListener {
 public:
  explicit Layer(Context& context, Size size = kWindow) : Node(context) {
    setSize(size);
    placeByCorner();
  }

  /// In the parent's space.
  Vec2 center() const { return position() + size().center(); }

  std::string_view kind() const override { return "layer"; }
  InputListener* inputListener() override { return this; }
};

/// A filled rectangle.
class ColorLayer : public Layer {
 public:
  ColorLayer(Context& context, Rgba color, Size size = kWindow);

  std::string_view kind() const override { return "color"; }

 protected:
  void paint(Painter& painter, const Affine& toScreen) const override;
};

}  // namespace tessaly

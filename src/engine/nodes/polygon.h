#pragma once

#include <vector>

#include "engine/ports/graphics.h"
#include "engine/scene/node.h"

namespace tessaly {

/// A line along the edges of a shape.
struct Border {
  float width = 0;  ///< Across the edge, half of it on either side.
  Rgba color;
};

/// A filled shape of straight edges, in its colour, with a border along its edges if it is given one.
/// It is placed by its lower left corner, as a layer is, and its corners lie in its own space from there; its size
/// reaches to the farthest of them.
/// The corners of a rectangle from the origin whose corners are rounded off by `radius`, at most half its shorter side.
std::vector<Vec2> roundedRectangle(Size size, float radius);

class Polygon : public Node {
 public:
  /// The corners in order, either way round. Edges that cross each other fill as they please.
  Polygon(Context& context, std::vector<Vec2> corners, Rgba fill, Border border = {});

  const std::vector<Vec2>& corners() const { return corners_; }
  void setCorners(std::vector<Vec2> corners);
  const Border& border() const { return border_; }
  void setBorder(Border border);

  std::string_view kind() const override { return "polygon"; }

 protected:
  void paint(Painter& painter, const Affine& toScreen) const override;

 private:
  void outlineBorder();

  std::vector<Vec2> corners_;
  std::vector<int> triangles_;  ///< Three corners each, that fill the shape.
  Border border_;
  std::vector<Vec2> ring_;  ///< Of the border: beside each corner, one outside and one inside.
  std::vector<int> band_;   ///< Three of the ring each, that fill the border.
};

}  // namespace tessaly

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace tessaly {

class Node;

/// A node as it was when looked at.
struct NodeView {
  int parent = -1;  ///< Its index in the whole tree.
  std::string_view kind;
  Vec2 position;
  int z = 0;
  int tag = 0;
  float rotation = 0;
  Scale scale;
  Size size;
  Rect box;              ///< On screen, through all transforms.
  bool visible = false;  ///< It and all its ancestors are.
  int opacity = 0;
  Rgb color;
  std::optional<std::string> text;
  std::optional<float> fontSize;
  std::optional<std::string> picture;  ///< The file or frame of a sprite, a button or a trail, the file of particles.
  /// Of a sprite or a button that shows only a part of its picture, in the picture's pixels.
  std::optional<Rect> part;
  std::vector<Vec2> corners;  ///< Of a polygon, on screen.
  std::string name;

  bool isOnScreen() const;
  bool showsPicture(std::string_view nameStart) const { return picture && picture->starts_with(nameStart); }
};

/// Depth first, parents before children, brothers and sisters in drawing order.
std::vector<NodeView> viewTree(const Node& root);

}  // namespace tessaly

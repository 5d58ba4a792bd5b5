/*
 * Flattens a tree of nodes into a list of plain records. `viewTree` starts `append` at the root;
 * `append` records what all nodes share, lets `addContent` add what depends on the kind, and then
 * descends into the children with the accumulated transform.
 */
#include "drive/node_view.h"

#include "engine/nodes/label.h"
#include "engine/nodes/particles.h"
#include "engine/nodes/polygon.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/trail.h"

namespace tessaly {
namespace {

// The kind alone decides the unchecked cast, so a class that reports one of these kinds must be,
// or derive from, the class named in its branch.
void addContent(const Node& node, const Affine& parentToScreen, const Affine& toScreen, NodeView& view) {
  if (view.kind == "label") {
    const auto& label = static_cast<const Label&>(node);
    view.text = label.text();
    view.fontSize = label.font().size;
  } else if (view.kind == "digits") {
    view.text = static_cast<const DigitLabel&>(node).text();
  } else if (view.kind == "sprite" || view.kind == "button") {
    const auto& sprite = static_cast<const Sprite&>(node);
    view.picture = sprite.picture().name;
    // Only the sizes are compared: a part as large as its source counts as the whole picture.
    if (sprite.part().size != sprite.picture().source.size) view.part = sprite.part();
  } else if (view.kind == "particles") {
    view.picture = static_cast<const Particles&>(node).file();
  } else if (view.kind == "polygon") {
    for (const Vec2 corner : static_cast<const Polygon&>(node).corners()) view.corners.push_back(toScreen(corner));
  } else if (view.kind == "trail") {
    // What the player sees is the stroke, which lies in the parent's space.
    const auto& trail = static_cast<const Trail&>(node);
    if (trail.picture()) view.picture = trail.picture()->name;
    const Rect extent = trail.extent();
    view.size = extent.size;
    // Replaces the box that `append` worked out. With an untransformed parent, an extent of 100 by
    // 10 at (30, 40) gives a box from (30, 40) to (130, 50).
    view.box = (parentToScreen * Affine::translation(extent.origin)).bounds(extent.size);
  }
}

void append(const Node& node, int parent, const Affine& parentToScreen, std::vector<NodeView>& views) {
  const Affine toScreen = parentToScreen * node.toParent();
  // Taken before the push, so it is this node's own place. A root with two children, the first
  // having a child itself, gets the parents -1, 0, 1, 0.
  const auto index = static_cast<int>(views.size());
  views.push_back({.parent = parent,
                   .kind = node.kind(),
                   .position = node.position(),
                   .z = node.z(),
                   .tag = node.tag(),
                   .rotation = node.rotation(),
                   .scale = node.scale(),
                   .size = node.size(),
                   .box = toScreen.bounds(node.size()),
                   .visible = node.isShown(),
                   .opacity = node.opacity(),
                   .color = node.color(),
                   .name = std::string(node.name())});
  // The reference to the last view holds only until the vector grows, so this must come before the
  // children, which are given the index instead.
  addContent(node, parentToScreen, toScreen, views.back());
  for (const auto& child : node.children()) append(*child, index, toScreen, views);
}

}  // namespace

bool NodeView::isOnScreen() const {
  // The comparisons are strict: a box that merely touches an edge of the window is off screen.
  return visible && opacity > 0 && box.right() > 0 && box.left() < kWidth && box.top() > 0 && box.bottom() < kHeight;
}

std::vector<NodeView> viewTree(const Node& root) {
  std::vector<NodeView> views;
  append(root, -1, {}, views);
  return views;
}

}  // namespace tessaly

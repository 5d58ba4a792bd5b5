/*
 * Keeps a queue of the node's past positions and draws them as a fading band. Each tick ages the
 * points, drops the faded ones from the front and adds one at the back once the node is a step
 * away; painting joins neighbours by two triangles each.
 */
#include "engine/nodes/trail.h"

#include <algorithm>

#include "engine/content/assets.h"
#include "engine/scene/painter.h"

namespace tessaly {

Trail::Trail(Context& context, Style style) : Node(context), style_(style), fadeTicks_(ticksIn(style.fade)) {
  everyTick(&Trail::update);
}

Trail::Trail(Context& context, Style style, const PictureName& picture) : Trail(context, style) {
  picture_ = context.assets.picture(picture);
}

void Trail::update() {
  for (Point& point : points_) ++point.age;
  while (!points_.empty() && points_.front().age >= fadeTicks_) points_.pop_front();
  // A node at rest ends with a single point, renewed whenever it fades, and fewer than two draw
  // nothing.
  if (points_.empty() || (position() - points_.back().at).length() >= style_.step) points_.push_back({position()});
}

Rect Trail::extent() const {
  if (points_.size() < 2) return {position(), {}};
  Vec2 low = points_.front().at;
  Vec2 high = low;
  for (const Point& point : points_) {
    low = {std::min(low.x, point.at.x), std::min(low.y, point.at.y)};
    high = {std::max(high.x, point.at.x), std::max(high.y, point.at.y)};
  }
  // Points at (0, 0) and (30, 40) with a width of 10 give a box from (-5, -5), 40 by 50.
  const float half = style_.width / 2;
  return {low - Vec2{half, half}, {high.x - low.x + style_.width, high.y - low.y + style_.width}};
}

void Trail::paint(Painter& painter, const Affine& toScreen) const {
  const std::size_t count = points_.size();
  // Two points at least also keep the division by `count - 1` below from being one by zero.
  if (count < 2 || (picture_ && !picture_->texture)) return;
  const Rect source = picture_ ? picture_->source : Rect{};
  std::vector<Vertex> vertices;
  std::vector<int> corners;
  for (std::size_t i = 0; i < count; ++i) {
    const Point& point = points_[i];
    // From the point before to the point after, so that the band bends evenly at a corner; at
    // either end the point itself stands in for the missing neighbour.
    const Vec2 along = (points_[std::min(i + 1, count - 1)].at - points_[i == 0 ? 0 : i - 1].at).normalized();
    const Vec2 side = Vec2{-along.y, along.x} * (style_.width / 2);
    // At age 3 of 12 ticks this is 0.75, so an alpha of 200 is drawn as 150.
    const float fresh = 1 - static_cast<float>(point.age) / static_cast<float>(fadeTicks_);
    const Rgba color{tint().rgb, static_cast<std::uint8_t>(static_cast<float>(tint().alpha) * fresh)};
    const float x = source.origin.x + source.size.width * static_cast<float>(i) / static_cast<float>(count - 1);
    vertices.push_back({point.at + side, color, {x, source.origin.y}});
    vertices.push_back({point.at - side, color, {x, source.origin.y + source.size.height}});
    if (i == 0) continue;
    const auto last = static_cast<int>(2 * i);
    // For i = 1 these are 0, 2, 3 and 0, 3, 1: the two halves of the piece between both pairs.
    corners.insert(corners.end(), {last - 2, last, last + 1, last - 2, last + 1, last - 1});
  }
  // The points are in the parent's space, so the node's own transform is taken out again.
  const Affine parentToScreen = toScreen * toParent().inverse();
  painter.drawTriangles(parentToScreen, vertices, corners, picture_ ? &*picture_->texture : nullptr);
}

}  // namespace tessaly

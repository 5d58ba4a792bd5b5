/*
 * Skips triangle batches with fewer than three corners, no visible vertex or a screen box outside
 * the clip, and passes the rest to the canvas.
 */
#include "engine/scene/painter.h"

#include <algorithm>

namespace tessaly {

void Painter::drawTriangles(const Affine& toScreen, std::span<const Vertex> vertices, std::span<const int> corners,
                            const Texture* texture, Blend blend) {
  if (vertices.empty() || corners.size() < 3 ||
      std::ranges::none_of(vertices, [](const Vertex& vertex) { return vertex.color.alpha > 0; }))
    return;
  // Starts from a real vertex, as starting from zero would stretch the box to the origin; the
  // check above ensures there is one.
  Vec2 low = toScreen(vertices.front().at);
  Vec2 high = low;
  for (const Vertex& vertex : vertices) {
    const Vec2 at = toScreen(vertex.at);
    low = {std::min(low.x, at.x), std::min(low.y, at.y)};
    high = {std::max(high.x, at.x), std::max(high.y, at.y)};
  }
  const Size seen = Rect{low, {high.x - low.x, high.y - low.y}}.intersection(clip_).size;
  if (seen.width > 0 && seen.height > 0) canvas_.drawTriangles(toScreen, vertices, corners, texture, blend);
}

}  // namespace tessaly

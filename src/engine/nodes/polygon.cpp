/*
 * Fills a shape given by its corners and lays a border along its edges, both as triangles. A
 * change of corners cuts the fill anew, sets the node's size and rebuilds the border; a change of
 * border rebuilds only the border. Painting then just pairs the stored points with a colour.
 */
#include "engine/nodes/polygon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

#include "engine/scene/painter.h"

namespace tessaly {
namespace {

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Twice the area, positive where the corners run anticlockwise.
float signedArea(const std::vector<Vec2>& corners) {
  float twice = 0;
  // The last corner is joined to the first. A unit square from the origin, run anticlockwise,
  // gives 0 + 1 + 1 + 0 = 2.
  for (std::size_t i = 0; i < corners.size(); ++i) twice += cross(corners[i], corners[(i + 1) % corners.size()]);
  return twice;
}

// Holds only for a, b, c in anticlockwise order. A point on an edge counts as inside, so a corner
// that merely touches the triangle also keeps an ear from being cut.
bool contains(Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
  return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

/// Cuts off one ear after the other: a corner that bulges outwards and whose triangle holds no other corner.
std::vector<int> triangulate(const std::vector<Vec2>& corners) {
  std::vector<int> left(corners.size());
  std::iota(left.begin(), left.end(), 0);
  // The tests below take a left turn for an outward bulge, so clockwise corners are walked
  // backwards. The indices still refer to the caller's order.
  if (signedArea(corners) < 0) std::ranges::reverse(left);
  std::vector<int> triangles;
  while (left.size() >= 3) {
    const std::size_t count = left.size();
    bool cut = false;
    for (std::size_t i = 0; i < count && !cut; ++i) {
      const int a = left[(i + count - 1) % count];
      const int b = left[i];
      const int c = left[(i + 1) % count];
      if (cross(corners[b] - corners[a], corners[c] - corners[b]) <= 0) continue;
      const bool empty = std::ranges::none_of(left, [&](int other) {
        return other != a && other != b && other != c && contains(corners[a], corners[b], corners[c], corners[other]);
      });
      if (!empty) continue;
      triangles.insert(triangles.end(), {a, b, c});
      // The neighbours of the cut corner now meet, and the scan starts over. A square gives the
      // triangles 3, 0, 1 and 3, 1, 2.
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
      cut = true;
    }
    // Only crossed or collapsed edges are left: fill the rest as a fan.
    if (!cut) {
      for (std::size_t i = 1; i + 1 < count; ++i) triangles.insert(triangles.end(), {left[0], left[i], left[i + 1]});
      // Nothing was removed in this round, so without the break the loop would not end.
      break;
    }
  }
  return triangles;
}

}  // namespace

std::vector<Vec2> roundedRectangle(Size size, float radius) {
  constexpr int kSteps = 10;  // To a quarter circle.
  // With more than half the shorter side the corner circles would overlap. At radius 0 all steps
  // of a quarter fall on one point, and the distance test below leaves four corners.
  radius = std::clamp(radius, 0.f, std::min(size.width, size.height) / 2);
  const std::array<Vec2, 4> centres{Vec2{size.width - radius, radius}, Vec2{size.width - radius, size.height - radius},
                                    Vec2{radius, size.height - radius}, Vec2{radius, radius}};
  std::vector<Vec2> corners;
  for (int quarter = 0; quarter < 4; ++quarter) {
    for (int step = 0; step <= kSteps; ++step) {
      // Quarter 0 runs from -90 to 0 degrees about the lower right centre, and the others follow
      // anticlockwise.
      const float angle =
          (static_cast<float>(quarter) - 1 + static_cast<float>(step) / kSteps) * std::numbers::pi_v<float> / 2;
      const Vec2 corner = centres[quarter] + Vec2{std::cos(angle), std::sin(angle)} * radius;
      // Where a side is all curve, its two ends meet.
      if (corners.empty() || (corner - corners.back()).length() > 0.01f) corners.push_back(corner);
    }
  }
  if (corners.size() > 1 && (corners.front() - corners.back()).length() <= 0.01f) corners.pop_back();
  return corners;
}

Polygon::Polygon(Context& context, std::vector<Vec2> corners, Rgba fill, Border border)
    : Node(context), border_(border) {
  placeByCorner();
  setColor(fill.rgb);
  setOpacity(fill.alpha);
  setCorners(std::move(corners));
}

void Polygon::setCorners(std::vector<Vec2> corners) {
  corners_ = std::move(corners);
  triangles_ = triangulate(corners_);
  Size reach;
  // The size is measured from the origin to the farthest corner on each axis, so nothing left of
  // it or below it counts.
  for (const Vec2 corner : corners_) reach = {std::max(reach.width, corner.x), std::max(reach.height, corner.y)};
  setSize(reach);
  outlineBorder();
}

void Polygon::setBorder(Border border) {
  border_ = border;
  outlineBorder();
}

void Polygon::outlineBorder() {
  ring_.clear();
  band_.clear();
  if (border_.width <= 0 || corners_.size() < 2) return;
  // Two corners for each of the shape's, on either side of its edges, mitred where the edges meet.
  const std::size_t count = corners_.size();
  const float half = border_.width / 2;
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 at = corners_[i];
    const Vec2 in = (at - corners_[(i + count - 1) % count]).normalized();
    const Vec2 out = (corners_[(i + 1) % count] - at).normalized();
    const Vec2 normalIn{-in.y, in.x};
    Vec2 miter = (normalIn + Vec2{-out.y, out.x}).normalized();
    // Where an edge doubles straight back, the two normals cancel out and give no direction.
    if (miter == Vec2{}) miter = normalIn;
    // A sharp corner would send the mitre far out; it goes no farther than twice the width.
    const float reach = half / std::max(miter.x * normalIn.x + miter.y * normalIn.y, 0.25f);
    // At a right angle the divisor is about 0.71, so a border of width 4 reaches 2.83 along the
    // diagonal and stays 2 from either edge.
    ring_.push_back(at + miter * reach);
    ring_.push_back(at - miter * reach);
    const auto outer = static_cast<int>(2 * i);
    const auto nextOuter = static_cast<int>(2 * ((i + 1) % count));
    // Points 2i and 2i + 1 belong to corner i. Two triangles span each edge, and the last edge
    // leads back to corner 0.
    band_.insert(band_.end(), {outer, nextOuter, nextOuter + 1, outer, nextOuter + 1, outer + 1});
  }
}

void Polygon::paint(Painter& painter, const Affine& toScreen) const {
  const auto paintShape = [&](const std::vector<Vec2>& points, const std::vector<int>& triangles, Rgba color) {
    std::vector<Vertex> vertices;
    vertices.reserve(points.size());
    for (const Vec2 point : points) vertices.push_back({point, color});
    painter.drawTriangles(toScreen, vertices, triangles, nullptr);
  };
  paintShape(corners_, triangles_, tint());
  // Comes after the fill, since half of the border's width lies over it.
  paintShape(ring_, band_, border_.color);
}

}  // namespace tessaly

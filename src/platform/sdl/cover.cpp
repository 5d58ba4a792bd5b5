/*
 * Works out which parts of a rectangle stay visible under the opaque ones gathered so far. Each of
 * these is cut in turn out of what the ones before it left, and a rectangle is hidden once nothing
 * is left.
 */
#include "platform/sdl/cover.h"

#include <algorithm>

#include "platform/sdl/pixel_box.h"

namespace tessaly {
namespace {

constexpr std::size_t kMostPieces = 16;

/// What is left of `box` outside `cut`, as up to four rectangles: the rows above and below, then the sides between.
void subtract(const SDL_Rect& box, const SDL_Rect& cut, std::vector<SDL_Rect>& left) {
  SDL_Rect overlap{};
  // Without an overlap the box stays whole, as one piece.
  if (!SDL_IntersectRect(&box, &cut, &overlap)) return left.push_back(box);
  const int bottom = box.y + box.h;
  const int overlapBottom = overlap.y + overlap.h;
  if (overlap.y > box.y) left.push_back({box.x, box.y, box.w, overlap.y - box.y});
  if (overlapBottom < bottom) left.push_back({box.x, overlapBottom, box.w, bottom - overlapBottom});
  // The sides span only the overlap's rows, since the strips above and below already have the
  // corners: no two pieces overlap.
  if (overlap.x > box.x) left.push_back({box.x, overlap.y, overlap.x - box.x, overlap.h});
  if (overlap.x + overlap.w < box.x + box.w) {
    left.push_back({overlap.x + overlap.w, overlap.y, box.x + box.w - overlap.x - overlap.w, overlap.h});
  }
}

}  // namespace

void Cover::add(const SDL_Rect& opaque) {
  if (SDL_RectEmpty(&opaque)) return;
  if (rectangles_.size() < kMostRectangles) return rectangles_.push_back(opaque);
  const auto smallest = std::ranges::min_element(rectangles_, {}, areaOf);
  // When full, a larger newcomer takes the smallest one's place. Forgetting one only makes more
  // count as showing.
  if (areaOf(*smallest) < areaOf(opaque)) *smallest = opaque;
}

bool Cover::hides(const SDL_Rect& box) const {
  const auto left = showing(box);
  // Not being able to tell counts as not hidden.
  return left && left->empty();
}

std::optional<std::vector<SDL_Rect>> Cover::showing(const SDL_Rect& box) const {
  std::vector<SDL_Rect> left{box};
  std::vector<SDL_Rect> next;
  for (const SDL_Rect& cut : rectangles_) {
    next.clear();
    for (const SDL_Rect& piece : left) subtract(piece, cut, next);
    if (next.size() > kMostPieces) return std::nullopt;
    std::swap(left, next);
    if (left.empty()) break;
  }
  return left;
}

}  // namespace tessaly

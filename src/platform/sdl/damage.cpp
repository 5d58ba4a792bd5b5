/*
 * Turns two lists of pieces into a few rectangles that cover their differences. The constructor
 * trims what both lists share at the start and at the end, then adds the reach of the rest. Each
 * box is joined with those it touches, and while there are too many, the cheapest pair is merged.
 */
#include "platform/sdl/damage.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <tuple>

#include "platform/sdl/pixel_box.h"

namespace tessaly {
namespace {

// Rectangles that only share an edge touch too: x 0 to 10 meets x 10 to 20.
bool touch(const SDL_Rect& one, const SDL_Rect& other) {
  return one.x <= other.x + other.w && other.x <= one.x + one.w && one.y <= other.y + other.h &&
         other.y <= one.y + one.h;
}

}  // namespace

Damage::Damage(std::span<const Piece> before, std::span<const Piece> after) {
  // Pieces come and go in the middle of a frame, under what stays on top of it.
  const auto [same, unused] = std::ranges::mismatch(before, after);
  const auto kept = static_cast<std::size_t>(same - before.begin());
  before = before.subspan(kept);
  after = after.subspan(kept);
  // Only what the first comparison left is compared from the end, so no piece is counted twice.
  // From A B to A C B, this leaves nothing before and C after.
  const auto sameAtEnd = std::ranges::mismatch(before | std::views::reverse, after | std::views::reverse);
  const auto keptAtEnd = static_cast<std::size_t>(sameAtEnd.in1 - before.rbegin());
  before = before.first(before.size() - keptAtEnd);
  after = after.first(after.size() - keptAtEnd);

  // With equal counts, pieces are compared place by place, and equal ones between two changes add
  // nothing.
  if (before.size() == after.size()) {
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (before[i] == after[i]) continue;
      add(reachOf(before[i]));
      add(reachOf(after[i]));
    }
    return;
  }
  for (const Piece& piece : before) add(reachOf(piece));
  for (const Piece& piece : after) add(reachOf(piece));
}

void Damage::add(const SDL_Rect& box) {
  if (SDL_RectEmpty(&box)) return;
  absorb(box);
  while (rectangles_.size() > kMostRectangles) {
    // The two whose box around them adds the fewest pixels.
    std::pair<std::size_t, std::size_t> closest{0, 1};
    long least = std::numeric_limits<long>::max();
    for (std::size_t i = 0; i < rectangles_.size(); ++i) {
      for (std::size_t j = i + 1; j < rectangles_.size(); ++j) {
        const long added =
            areaOf(unionOf(rectangles_[i], rectangles_[j])) - areaOf(rectangles_[i]) - areaOf(rectangles_[j]);
        if (added < least) std::tie(least, closest) = std::pair{added, std::pair{i, j}};
      }
    }
    const SDL_Rect both = unionOf(rectangles_[closest.first], rectangles_[closest.second]);
    // The later index goes first, as erasing the earlier would shift it.
    rectangles_.erase(rectangles_.begin() + static_cast<std::ptrdiff_t>(closest.second));
    rectangles_.erase(rectangles_.begin() + static_cast<std::ptrdiff_t>(closest.first));
    // The joined box may now touch others. Each round takes out two and puts back one, so the loop
    // ends.
    absorb(both);
  }
}

void Damage::absorb(SDL_Rect box) {
  // What the new box reaches may reach further ones in turn.
  for (auto met = std::ranges::find_if(rectangles_, [&](const SDL_Rect& each) { return touch(each, box); });
       met != rectangles_.end();
       met = std::ranges::find_if(rectangles_, [&](const SDL_Rect& each) { return touch(each, box); })) {
    box = unionOf(box, *met);
    rectangles_.erase(met);
  }
  rectangles_.push_back(box);
}

}  // namespace tessaly

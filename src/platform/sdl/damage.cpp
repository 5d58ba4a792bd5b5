#include "platform/sdl/damage.h"

#include <algorithm>
#include <numeric>
#include <ranges>

namespace tessaly {
namespace {

bool touch(const SDL_Rect& one, const SDL_Rect& other) {
  return one.x <= other.x + other.w && other.x <= one.x + one.w && one.y <= other.y + other.h &&
         other.y <= one.y + one.h;
}

SDL_Rect unionOf(const SDL_Rect& one, const SDL_Rect& other) {
  SDL_Rect both{};
  SDL_UnionRect(&one, &other, &both);
  return both;
}

}  // namespace

Damage::Damage(std::span<const Piece> before, std::span<const Piece> after) {
  // Pieces come and go in the middle of a frame, under what stays on top of it.
  const auto [same, unused] = std::ranges::mismatch(before, after);
  const auto kept = static_cast<std::size_t>(same - before.begin());
  before = before.subspan(kept);
  after = after.subspan(kept);
  const auto sameAtEnd = std::ranges::mismatch(before | std::views::reverse, after | std::views::reverse);
  const auto keptAtEnd = static_cast<std::size_t>(sameAtEnd.in1 - before.rbegin());
  before = before.first(before.size() - keptAtEnd);
  after = after.first(after.size() - keptAtEnd);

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
  SDL_Rect grown = box;
  // What the new box reaches may reach further ones in turn.
  for (auto met = std::ranges::find_if(rectangles_, [&](const SDL_Rect& each) { return touch(each, grown); });
       met != rectangles_.end();
       met = std::ranges::find_if(rectangles_, [&](const SDL_Rect& each) { return touch(each, grown); })) {
    grown = unionOf(grown, *met);
    rectangles_.erase(met);
  }
  rectangles_.push_back(grown);
  if (rectangles_.size() <= kMostRectangles) return;
  const SDL_Rect all = std::accumulate(rectangles_.begin(), rectangles_.end(), rectangles_.front(), unionOf);
  rectangles_ = {all};
}

}  // namespace tessaly

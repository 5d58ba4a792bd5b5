#pragma once

#include <SDL_rect.h>

namespace tessaly {

/// How many pixels a rectangle of them holds.
inline long areaOf(const SDL_Rect& box) { return static_cast<long>(box.w) * box.h; }

/// The smallest rectangle that holds both.
inline SDL_Rect unionOf(const SDL_Rect& one, const SDL_Rect& other) {
  SDL_Rect both{};
  SDL_UnionRect(&one, &other, &both);
  return both;
}

}  // namespace tessaly

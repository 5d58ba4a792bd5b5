#pragma once

#include <SDL_surface.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace tessaly {

inline std::vector<std::uint32_t> pixelsOf(const SDL_Surface& surface) {
  const auto* shown = static_cast<const std::uint32_t*>(surface.pixels);
  return {shown, shown + surface.w * surface.h};
}

/// How many pixels differ by more than `allowed` in a channel, by how much at most, and where the first lies; empty
/// where none does.
inline std::string difference(const std::vector<std::uint32_t>& drawn, const std::vector<std::uint32_t>& expected,
                              int width, int allowed = 0) {
  long differing = 0;
  int most = 0;
  std::size_t first = 0;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    int apart = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      apart = std::max(
          apart, std::abs(static_cast<int>(drawn[i] >> shift & 0xFF) - static_cast<int>(expected[i] >> shift & 0xFF)));
    }
    if (apart <= allowed) continue;
    if (differing++ == 0) first = i;
    most = std::max(most, apart);
  }
  if (differing == 0) return {};
  return std::to_string(differing) + " pixels, by up to " + std::to_string(most) + ", the first at " +
         std::to_string(first % width) + ", " + std::to_string(first / width);
}

}  // namespace tessaly

/*
 * Plain 8-bit colour values that compare by value and work in constant expressions. An `Rgb` turns
 * into a fully opaque `Rgba` by itself, so `kRed` can be passed where an `Rgba` is expected, and
 * `Rgba{}` is opaque black.
 */
#pragma once

#include <cstdint>

namespace tessaly {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  friend constexpr bool operator==(Rgb, Rgb) = default;
};

/// A colour and its opacity, not premultiplied.
struct Rgba {
  constexpr Rgba(Rgb color = {}, std::uint8_t opacity = 255)  // NOLINT(google-explicit-constructor)
      : rgb(color), alpha(opacity) {}
  constexpr Rgba(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t opacity = 255)
      : rgb{r, g, b}, alpha(opacity) {}
  friend constexpr bool operator==(Rgba, Rgba) = default;

  Rgb rgb;
  std::uint8_t alpha;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 255, 0};

}  // namespace tessaly

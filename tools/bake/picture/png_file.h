#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tessaly::bake {

/// The PNG of a picture whose pixels are premultiplied 32-bit values, alpha highest: 8 bits a channel in colour, with
/// alpha unless every pixel is opaque. `stride` counts pixels. A large picture comes in bands that can be inflated
/// apart.
std::string pngOf(std::span<const std::uint32_t> pixels, int width, int height, int stride);

}  // namespace tessaly::bake

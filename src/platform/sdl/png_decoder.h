// The kind of PNG that the game's pictures are, decoded quicker than the general decoder does.
#pragma once

#include <cstdint>
#include <span>

#include "platform/sdl/handles.h"

namespace tessaly {

/// A PNG of 8 bits a channel, in colour with or without alpha, not interlaced and with no transparent colour, in
/// `kPixelFormat`, with the pixels that the general decoder gives. Null for a file of any other kind, or one that is
/// not whole or not quite as it should be: that decoder has the last word on those.
OwnedSurface decodePlainPng(std::span<const std::uint8_t> file);

}  // namespace tessaly

// How the baker lays out a large picture's PNG so that the game can inflate it on several threads. The file stays a
// PNG like any other: a decoder that knows nothing of this reads it as it reads the rest.
#pragma once

#include <cstdint>
#include <string_view>

namespace tessaly::png_bands {

/// A private chunk before the image data, safe to drop but not to copy into a picture whose pixels changed. For each
/// band after the first, two 32-bit big-endian numbers: the band's first row, and where its data starts in the zlib
/// stream that the image data chunks hold together. Before each band the stream is flushed whole, so that nothing in a
/// band refers to what came before it, and the band's first row is filtered from nothing above it.
inline constexpr std::string_view kChunk = "baND";

/// A picture has bands of about this many pixels; a smaller one has none.
inline constexpr std::int64_t kPixels = 1 << 18;

}  // namespace tessaly::png_bands

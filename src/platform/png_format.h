// What the baker that writes the game's PNGs and the game's decoder that reads them share: the parts of the format that
// both use, and how a large picture is laid out so that the game can inflate it on several threads. The file stays a
// PNG like any other: a decoder that knows nothing of the layout reads it as it reads the rest.
#pragma once

#include <cstdint>
#include <string_view>

namespace tessaly::png {

inline constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);

/// A 32-bit number as the format holds them, the highest byte first.
constexpr std::uint32_t number(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

/// How a row is filtered: what is taken from each byte is guessed from the bytes to its left, above it, or both.
enum Filter : std::uint8_t { kNone, kSub, kUp, kAverage, kPaeth };

/// The Paeth filter's guess: of the byte to the left, the one above and the one above that, the nearest to left + up -
/// upLeft; on a tie the left, then the one above.
constexpr std::uint8_t paeth(int left, int up, int upLeft) {
  const auto distance = [](int value) { return value < 0 ? -value : value; };
  const int fromLeft = distance(up - upLeft);
  const int fromUp = distance(left - upLeft);
  const int fromUpLeft = distance(left + up - 2 * upLeft);
  if (fromLeft <= fromUp && fromLeft <= fromUpLeft) return static_cast<std::uint8_t>(left);
  return static_cast<std::uint8_t>(fromUp <= fromUpLeft ? up : upLeft);
}

/// A private chunk before the image data, safe to drop but not to copy into a picture whose pixels changed. For each
/// band after the first, two 32-bit big-endian numbers: the band's first row, and where its data starts in the zlib
/// stream that the image data chunks hold together. Before each band the stream is flushed whole, so that nothing in a
/// band refers to what came before it, and the band's first row is filtered from nothing above it.
inline constexpr std::string_view kBandsChunk = "baND";

/// A picture has bands of about this many pixels; one smaller than two bands has none.
inline constexpr std::int64_t kBandPixels = 1 << 18;

}  // namespace tessaly::png

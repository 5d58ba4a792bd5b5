// The numbers that bound a picture on its way from its file to the renderer.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace tessaly::picture {

// Its file.

/// The longest side of a picture the game reads; a longer one is refused before anything of it is decoded.
inline constexpr int kLongestSide = 8192;
/// However a picture is stored, its file needs no more than this for each of its pixels, with room for what a file may
/// hold besides them: at 16 bits a channel, uncompressed, and interlaced, a PNG takes about 8 bytes a pixel.
inline constexpr std::int64_t kMostFileBytesAPixel = 16;
inline constexpr std::int64_t kMostFileBytesBesidesPixels = 1 << 20;
/// A file under the name of a baked picture, which the game draws at the baked sides, holds at most this many times its
/// pixels: twice its sides, for a picture put in its place that is sharper.
inline constexpr std::int64_t kMostTimesTheBakedPixels = 4;
/// A file under any other name holds at most this many pixels: a picture that fills the largest window twice over.
inline constexpr std::int64_t kMostPixelsUnbaked = 4096 * 4096;
/// A PNG is walked through no more chunks than this, each a read: a file of many empty chunks would hold the game's
/// thread while its size allows. Image data in chunks of 8 KB, the least a writer uses, fill 512 MB.
inline constexpr int kMostPngChunks = 1 << 16;
/// The table of baked pictures' sides is no larger than this: a line for each of some ten thousand.
inline constexpr std::int64_t kMostSideTableBytes = 1 << 20;
/// A file, and the decoder reading it, is read this many bytes at a time.
inline constexpr std::size_t kBytesARead = 1 << 16;
/// A baked file whose stream asks for a window of more than 2 to this power is refused: it would take more memory
/// than any picture needs.
inline constexpr int kLargestWindowLog = 25;

// Its levels and textures.

/// Levels of a picture: itself and its ever smaller halves. A filter that looks at four pixels cannot shrink by more
/// than two, so a picture drawn smaller is drawn from the level nearest above its size.
inline constexpr int kLevels = 5;
/// A picture of up to this side has all its levels in one texture, each with a pixel of its edges around it, so that
/// the renderer draws it at any size without changing texture between draws: particles come in many sizes.
inline constexpr int kLongestSideSharingATexture = 256;
/// A texture of more pixels than this goes to the renderer in strips of whole rows, each a texture of its own: a
/// software renderer makes a texture in one go, at about 2 ns for each pixel of memory it has not touched before.
inline constexpr int kMostPixelsATexture = 1 << 20;

// On its way to the renderer.

/// Pictures read side by side: the pictures of a screen are ready as soon as its largest is.
inline constexpr int kReaders = 3;
/// What a step spends on pictures at most, in a pass of the game's loop: in the rest of a frame's 16.7 ms the game
/// plays and draws.
inline constexpr std::chrono::microseconds kWorkAStep{3500};
/// A texture is filled a band of rows at a time, of about this many pixels.
inline constexpr int kPixelsAnUpload = 1 << 16;
/// A piece of work takes about this long for each of its pixels, at most, on a software renderer: making a texture,
/// most of which is the system's handing the renderer memory it has not touched before, and filling a band of it. No
/// piece is begun that would take a step beyond `kWorkAStep`, unless it is the step's first; the largest, a texture
/// of `kMostPixelsATexture`, takes about 3.4 ms, and up to 4 ms on busy cores.
inline constexpr std::chrono::nanoseconds kMakingAPixel{4};
inline constexpr std::chrono::nanoseconds kUploadingAPixel{3};
/// While the loop waits for a tick, pictures take steps that end this long before it, rather than the loop sleep.
inline constexpr std::chrono::milliseconds kStepsEndBeforeATick{1};
/// A part of a picture is drawn in a region from each strip of rows that it crosses, and from a smaller level where it
/// would take more than this many.
inline constexpr int kMostRegionsAPart = 4;
/// A frame that waits for its pictures waits for one of up to this many pixels to be read; a larger one shows once it
/// is.
inline constexpr std::int64_t kMostPixelsWaitedFor = 2048 * 2048;

}  // namespace tessaly::picture

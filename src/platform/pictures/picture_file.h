// Reading picture files: those that the baker writes, PNGs and JPEGs.
#pragma once

#include <optional>
#include <stop_token>
#include <string>

#include "engine/core/geometry.h"
#include "platform/pictures/levels.h"

namespace tessaly {

/// What one look at a picture's file finds: the size the game draws it at, and the sides of the pixels it holds.
/// They differ where a picture of another size has been put in the place of a baked one: it is drawn at the baked size.
struct PictureSize {
  Size drawn;
  Size pixels;
};

/// A look at a file, made without blocking and without decoding it: its size, or why the game cannot use it, in words
/// for the one line that the log gives it (e.g. "is not a regular file", "is cut short").
struct PictureLook {
  std::optional<PictureSize> size;
  std::string refusal;
  /// Of a picture used all the same, what the log says of it once: that it holds another size than its baked one.
  std::string note;
};

/// Reads the header, and checks that the file is whole as far as that can be done without decoding it.
PictureLook lookAtPicture(const std::string& path);

/// The picture as it goes to the renderer, decoded from one open of the file and checked against what the look found:
/// no levels, and the refusal, if it cannot be used. A read that ends because `stop` was asked for is `stopped`, which
/// says nothing of the file.
struct PictureRead {
  picture::Levels levels;
  std::string refusal;
  bool stopped = false;
};

/// Safe on any thread, on which it starts no threads of its own; throws nothing, and soon gives up once `stop` is asked
/// for.
PictureRead decodePicture(const std::string& path, const PictureSize& looked, const std::stop_token& stop);

/// A look and, if it finds a picture, its decoding: for tools, which have no cache between the two.
PictureRead readPicture(const std::string& path, const std::stop_token& stop = {});

}  // namespace tessaly

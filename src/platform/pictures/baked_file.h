// The file that the baker writes of a picture: its levels as the game puts them on the renderer, compressed. The game
// reads it back on a worker.
#pragma once

#include <cstdio>
#include <optional>
#include <stop_token>
#include <string>

#include "platform/pictures/levels.h"

namespace tessaly::picture {

/// What a baked picture file says of its picture, from its header alone.
struct BakedHeader {
  int width = 0;
  int height = 0;
};

/// The file that the baker writes, compressed at `effort` (1 to 22).
std::string bakedFileOf(const Levels& levels, int effort);
/// Whether the file starts as a baked picture does.
bool looksBaked(std::FILE& file);
/// Nothing unless the header is sound and the file is as long as the header says: never more nor less. Leaves the file
/// anywhere.
std::optional<BakedHeader> readBakedHeader(std::FILE& file);
/// No levels if the file is not whole and sound, or decompresses to more or fewer pixels than its header says, or once
/// `stop` is asked for. Throws nothing; reads the file a block at a time.
Levels readBaked(std::FILE& file, const std::stop_token& stop = {});

}  // namespace tessaly::picture

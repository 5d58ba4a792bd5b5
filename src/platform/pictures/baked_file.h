// The file that the baker writes of a picture: its levels as the game puts them on the renderer, compressed with a
// checksum. The game reads it back on a worker. Beside the pictures the baker writes a table of their sides, by which
// the game knows what any file under a baked picture's name is drawn at and may hold.
#pragma once

#include <cstdio>
#include <map>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "platform/pictures/levels.h"

namespace tessaly::picture {

/// A value, or why there is none, in words for the one line that the log gives a picture.
template <typename T>
struct OrRefusal {
  std::optional<T> value;
  std::string refusal;
};

/// What a baked picture file says of its picture, from its header alone.
struct BakedHeader {
  int width = 0;
  int height = 0;
};

/// The file that the baker writes, compressed at `effort` (1 to 22).
std::string bakedFileOf(const Levels& levels, int effort);
/// Whether the file starts as a baked picture of any version does.
bool looksBaked(std::FILE& file);
/// Refused unless the header is sound, of this version, and the file is as long as the header says: never more nor
/// less. Leaves the file anywhere.
OrRefusal<BakedHeader> readBakedHeader(std::FILE& file, std::int64_t fileLength);
/// Refused if the file is not whole and sound, does not match its checksum, or decompresses to more or fewer pixels
/// than its header says; nothing, with no refusal, once `stop` is asked for. Throws nothing; reads the file a block at
/// a time.
OrRefusal<Levels> readBaked(std::FILE& file, std::int64_t fileLength, const std::stop_token& stop = {});

/// The sides of each baked picture, by its file's name.
using SideTable = std::map<std::string, BakedHeader, std::less<>>;
/// The table's name in the folder of pictures.
inline constexpr std::string_view kSideTableName = "pictures.sides";
std::string sideTableFileOf(const SideTable& table);
/// What a table's text says; lines that are not sound are left out.
SideTable sideTableOf(std::string_view text);

}  // namespace tessaly::picture

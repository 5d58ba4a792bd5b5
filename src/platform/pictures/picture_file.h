// Reading picture files: those that the baker writes, PNGs and JPEGs.
#pragma once

#include <optional>
#include <stop_token>
#include <string>

#include "engine/core/geometry.h"
#include "platform/pictures/levels.h"

namespace tessaly {

/// Reads the header, and checks that the file is whole as far as that can be done without decoding it: a baked file
/// is as long as its header says, a PNG's chunks all lie inside it and end with the last, and no file is larger than
/// its picture could need. Nothing if the file is absent, not whole, of another kind or too large to decode.
std::optional<Size> readPictureSize(const std::string& path);

/// The picture as it goes to the renderer: no levels if the file is broken, or if `readPictureSize` gives nothing.
/// Safe on any thread, on which it starts no threads of its own; throws nothing, and soon gives up once `stop` is asked
/// for. A baked file is read as it is; any other is decoded from its file as it is read, and its levels made.
picture::Levels decodePicture(const std::string& path, const std::stop_token& stop = {});

}  // namespace tessaly

// Packs pictures into one texture, with a plist that says where each one is.
#pragma once

#include <map>
#include <string>

#include "bake/picture/image.h"

namespace tessaly::bake {

struct Sheet {
  Image texture;
  std::string plist;
};

// Frames are neither turned nor trimmed.
Sheet packSheet(const std::string& textureName, const std::map<std::string, Image>& frames);

}  // namespace tessaly::bake

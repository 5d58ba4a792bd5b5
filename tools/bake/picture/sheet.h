// Packs pictures into one texture, with a plist that says where each one is.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/picture/image.h"

namespace tessaly::bake {

struct Sheet {
  Image texture;
  std::string plist;
  /// The frames that cross from one of the texture's strips into the next, which the game must draw in pieces: only
  /// those too tall for a strip of any sheet wide enough for the widest frame.
  std::vector<std::string> crossing;
};

// Frames are neither turned nor trimmed. A sheet small enough for one texture is roughly square; a larger one, which
// goes to the renderer in strips of rows, has of the widths at which each frame lies inside one strip the one that
// gives it the fewest pixels.
Sheet packSheet(const std::string& textureName, const std::map<std::string, Image>& frames);

}  // namespace tessaly::bake

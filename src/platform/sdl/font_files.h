#pragma once

#include <string>

namespace tessaly {

enum class Typeface { Regular, Bold, Chinese };

struct FontFile {
  std::string path;  ///< Empty on a system without any font.
  int index = 0;     ///< Of the face within the file.
};

/// The installed font that comes closest. The system is asked once a process.
const FontFile& fontFile(Typeface typeface);

}  // namespace tessaly

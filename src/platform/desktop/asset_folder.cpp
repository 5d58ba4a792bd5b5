/*
 * Starts from the program's own path, not the working directory: /opt/game/bin/play gives
 * /opt/game/share/tessaly.
 */
#include "platform/desktop/asset_folder.h"

#include <stdexcept>

namespace tessaly {

std::filesystem::path findAssetFolder() {
  auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/tessaly";
  if (!is_directory(folder)) throw std::runtime_error("the pictures and sounds are not in " + folder.string());
  return folder;
}

}  // namespace tessaly

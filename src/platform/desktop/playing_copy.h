#pragma once

#include <filesystem>

#include "engine/ports/log.h"
#include "platform/desktop/folder_lock.h"

namespace tessaly {

/// One data folder has one player. The copy of the game that plays on a folder holds it, and brings its window forward
/// when called; a second copy that finds the folder held calls that one forward, and ends.
class PlayingCopy {
 public:
  /// Takes `folder` for this copy, which from then on answers calls. Throws `FolderInUse`, in one line for the player,
  /// if another copy plays on it.
  explicit PlayingCopy(const std::filesystem::path& folder);

  /// Whether the folder is this copy's to write: see `FolderLock::hold`.
  bool hold() { return lock_.hold(); }
  /// Whether a second copy has called this one forward since the last time this was asked.
  bool called();

  /// What a second copy does, that found the folder `held`: it says so in `log`, and calls the copy that plays forward.
  /// Where that one cannot be asked, as a copy of another build or of another account, it says that too.
  static void callForward(const FolderInUse& held, Log& log);

 private:
  FolderLock lock_;
};

}  // namespace tessaly

#pragma once

#include <sys/types.h>

#include <filesystem>
#include <stdexcept>

namespace tessaly {

/// Another process plays on the folder.
class FolderInUse : public std::runtime_error {
 public:
  FolderInUse(const std::filesystem::path& folder, pid_t holder);
  /// The process that holds the folder, where it has said so; else 0.
  pid_t holder() const { return holder_; }

 private:
  pid_t holder_;
};

/// One data folder has one player: this process holds it for as long as this lives, and the system lets go of it
/// however the process ends.
class FolderLock {
 public:
  /// Kept beside the progress, and no part of it: it holds the number of the process that last held it, and it may
  /// stay when nobody plays.
  static constexpr const char* kFileName = "in-use.lock";

  /// Creates the folder if need be. Throws `FolderInUse`, in one line for the player, if another process holds it.
  /// Where no lock can be had at all, as in a folder that cannot be written, nothing is held and nothing thrown.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  /// Whether the folder is this process's to write: true if it holds the folder, or could take it now, or no lock can
  /// be had at all; false while another process holds it.
  bool hold();

 private:
  std::filesystem::path folder_;
  int file_ = -1;
};

}  // namespace tessaly

#include "platform/desktop/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <utility>

namespace tessaly {

FolderLock::FolderLock(const std::filesystem::path& folder) : folder_(folder) {
  if (!hold()) throw std::runtime_error(folder.string() + " is in use: another copy of Tessaly is playing on it");
}

bool FolderLock::hold() {
  if (file_ >= 0) return true;
  std::error_code ignored;
  std::filesystem::create_directories(folder_, ignored);
  const std::string path = folder_ / kFileName;
  file_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (file_ < 0) file_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file_ < 0 || flock(file_, LOCK_EX | LOCK_NB) == 0) return true;
  const bool held = errno == EWOULDBLOCK;
  close(std::exchange(file_, -1));
  return !held;
}

FolderLock::~FolderLock() {
  if (file_ >= 0) close(file_);
}

}  // namespace tessaly

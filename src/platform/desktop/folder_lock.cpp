/*
 * Holds a `flock` on a file in the data folder for as long as its descriptor stays open. The
 * constructor tries through `hold`, and on failure reads the holder's number from the same file
 * for the exception. A later `hold` returns at once if the lock is held, and else tries again.
 */
#include "platform/desktop/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>
#include <utility>

namespace tessaly {
namespace {

/// As the holder wrote it; 0 if it wrote none, or has not yet.
pid_t readHolder(const std::filesystem::path& file) {
  const int read = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (read < 0) return 0;
  char text[24]{};
  const ssize_t length = pread(read, text, sizeof text - 1, 0);
  close(read);
  pid_t holder = 0;
  if (length <= 0 || std::from_chars(text, text + length, holder).ec != std::errc{}) return 0;
  return holder;
}

}  // namespace

FolderInUse::FolderInUse(const std::filesystem::path& folder, pid_t holder)
    : std::runtime_error(folder.string() + " is in use: another copy of Tessaly is playing on it"), holder_(holder) {}

FolderLock::FolderLock(const std::filesystem::path& folder) : folder_(folder) {
  if (!hold()) throw FolderInUse(folder, readHolder(folder / kFileName));
}

bool FolderLock::hold() {
  if (file_ >= 0) return true;
  std::error_code ignored;
  std::filesystem::create_directories(folder_, ignored);
  const std::string path = folder_ / kFileName;
  file_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A file that may only be read can still be locked, as `flock` needs no write access.
  if (file_ < 0) file_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file_ < 0) return true;
  if (flock(file_, LOCK_EX | LOCK_NB) == 0) {
    // For a copy that finds it held, to ask this one to come forward.
    const std::string holder = std::to_string(getpid());
    // Emptied first, or a shorter number would keep the tail of a longer one: 87 written over
    // 12345 would read as 87345.
    if (ftruncate(file_, 0) == 0) [[maybe_unused]]
      const ssize_t written = pwrite(file_, holder.data(), holder.size(), 0);
    return true;
  }
  // Looked at before `close`, which may change `errno`.
  const bool held = errno == EWOULDBLOCK;
  close(std::exchange(file_, -1));
  return !held;
}

FolderLock::~FolderLock() {
  if (file_ >= 0) close(file_);
}

}  // namespace tessaly

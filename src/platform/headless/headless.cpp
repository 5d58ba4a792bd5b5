#include "platform/headless/headless.h"

#include <filesystem>

namespace tessaly {

bool RecordingAudio::play(const std::string& path) {
  std::error_code unreadable;
  if (!std::filesystem::is_regular_file(path, unreadable)) return false;
  played.push_back(std::filesystem::path(path).filename());
  return true;
}

bool RecordingHost::isVideoReady() {
  calls.push_back({"isVideoReady"});
  return videoReady;
}

void MemoryStore::commit(SettingValues changes) {
  for (const auto& [key, value] : changes) committed.insert_or_assign(key, value);
}

}  // namespace tessaly

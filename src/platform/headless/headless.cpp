/*
 * Records played sounds, host calls and committed settings in memory, where they can be read back.
 */
#include "platform/headless/headless.h"

#include <filesystem>

namespace tessaly {

EffectId RecordingAudio::play(const std::string& path) {
  std::error_code unreadable;
  // A missing file gets no id and leaves no record.
  if (!std::filesystem::is_regular_file(path, unreadable)) return kNoEffect;
  played.push_back(std::filesystem::path(path).filename());
  names_.push_back(played.back());
  // The first effect gets 1, and a file played twice gets two ids.
  return static_cast<EffectId>(names_.size());
}

void RecordingAudio::stop(EffectId effect) {
  if (effect != kNoEffect && effect <= names_.size()) changes.push_back("stop " + names_[effect - 1]);
}

bool RecordingHost::isVideoReady() {
  calls.push_back({"isVideoReady"});
  return videoReady;
}

void MemoryStore::commit(SettingValues changes) {
  // Keys that are not among the changes keep their values.
  for (const auto& [key, value] : changes) committed.insert_or_assign(key, value);
}

}  // namespace tessaly

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ports/log.h"
#include "engine/ports/settings_store.h"
#include "platform/worker.h"

namespace tessaly {

class Database;

/// The settings in one file of the data folder. Whatever goes wrong with it, the game gets a warning and plays on, and
/// what could not be written waits for the next commit or checkpoint.
///
/// A commit appends to SQLite's write-ahead log and does not wait for the disk. Once it returns the system has the
/// data, so killing the game loses nothing; a power cut may lose the last commits, but never part of one. A checkpoint
/// folds the log into the file on a thread of its own, which waits for the disk in the game's stead.
class SqliteStore final : public SettingsStore {
 public:
  static constexpr const char* kFileName = "settings.db";

  /// Creates the folder if need be. Where the file cannot be written at the start, each checkpoint and the end try
  /// again, if `mayTakeUp` allows: it says whether the folder is this game's to write.
  SqliteStore(
      const std::filesystem::path& folder, Log& log, std::function<bool()> mayTakeUp = [] { return true; });
  ~SqliteStore() override;

  SettingValues load() override { return loaded_; }
  void commit(SettingValues changes) override;
  void checkpoint() override;
  bool keeps() const override { return database_ && unsaved_.empty(); }

 private:
  /// What lies beside the file before SQLite opens it. Reading the file changes that: it rewrites the log's index,
  /// and makes a log and an index where there were none.
  struct Untouched {
    explicit Untouched(const std::filesystem::path& file);

    bool hasLog;
    std::optional<std::string> index;
  };

  /// False, with a warning, where the file cannot be written.
  bool openForWriting();
  void open();
  /// Where the file has become writable, and holds just what the game started from.
  void takeUpWriting();
  /// Before anything has written to the file.
  void setAside(const Untouched& before);
  void readWithoutWriting();
  void saveUnsaved();
  void foldLog();
  void warnCannotSave(std::string_view reason);

  std::filesystem::path file_;
  Log& log_;
  std::unique_ptr<Database> database_;  // Null if the file cannot be written.
  SettingValues loaded_;
  SettingValues unsaved_;            // What a full disk refused goes with the next commit.
  std::function<bool()> mayTakeUp_;  // Null once the file is found to hold what the game did not start from.
  bool warned_ = false;
  std::unique_ptr<Database> reader_;  // Where the log ended at the last checkpoint. On the writer's thread.
  Worker writer_;                     // Last: its jobs use the rest.
};

}  // namespace tessaly

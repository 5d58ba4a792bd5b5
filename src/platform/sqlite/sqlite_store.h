#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/log.h"
#include "engine/ports/settings_store.h"
#include "platform/worker.h"

namespace tessaly {

class Database;

/// The settings in one file of the data folder. Whatever goes wrong with it, the game gets a warning and plays on, and
/// what could not be written waits for the next commit or checkpoint.
///
/// The file says in its header that it is the game's. One that does not, or is damaged, is set aside as it was, byte
/// for byte, and the game starts afresh: nothing is written to a file until it is found to be the game's and sound.
///
/// A commit appends to SQLite's write-ahead log and does not wait for the disk. Once it returns the system has the
/// data, so killing the game loses nothing; a power cut may lose the last commits, but never part of one. A checkpoint
/// folds the log into the file on a thread of its own, which waits for the disk in the game's stead.
///
/// Nothing that the caller's thread does waits for a lock. Where another program holds the file, what waits is tried
/// again on the store's thread until the lock goes, and then written all at once.
class SqliteStore final : public SettingsStore {
 public:
  static constexpr const char* kFileName = "settings.db";
  /// How long another program may hold the file before the store no longer `keeps` what waits.
  static constexpr std::chrono::milliseconds kPatience{2000};
  /// How often a store held up by a lock tries again.
  static constexpr std::chrono::milliseconds kRetryEvery{50};

  /// Creates the folder if need be. Where the file cannot be written at the start, each checkpoint and the end try
  /// again, if `mayTakeUp` allows: it says whether the folder is this game's to write.
  SqliteStore(
      const std::filesystem::path& folder, Log& log, std::function<bool()> mayTakeUp = [] { return true; });
  ~SqliteStore() override;

  SettingValues load() override { return loaded_; }
  void commit(SettingValues changes) override;
  void checkpoint() override;
  bool keeps() const override;
  std::vector<SetAside> takeSetAside() override;

  /// Waits until the store's thread has done what it was asked before: tests need to know.
  void settle();

 private:
  using Clock = std::chrono::steady_clock;

  /// What lies beside the file before SQLite opens it. Reading the file changes that: it rewrites the log's index,
  /// and makes a log and an index where there were none.
  struct Untouched {
    explicit Untouched(const std::filesystem::path& file);

    bool hasLog;
    /// Another program's rollback journal: the game's files keep a log instead, and never leave one of these.
    bool hasJournal;
    std::optional<std::string> index;
  };

  /// A connection that neither waits for a lock nor, until told, folds the log into the file on closing.
  std::unique_ptr<Database> connect();
  /// Reads only. A connection to the game's own file, with its settings in `read`; where the file was damaged or not
  /// the game's it is set aside first, and the connection is to a new file. Throws `DatabaseError`.
  std::unique_ptr<Database> examine(std::optional<SettingValues>& read);
  /// Null, with a warning, where the file cannot be written; `busy` says whether a lock is why, and then nothing is
  /// said yet. `read` holds the file's settings if it could be read.
  std::unique_ptr<Database> openForWriting(std::optional<SettingValues>& read, bool& busy);
  /// Where the file has become writable, and holds just what the game started from. On the store's thread, or at the
  /// end once that has stopped.
  void takeUpWriting();
  /// Before anything has written to the file.
  void setAside(const Untouched& before, SetAside::Because because);
  SettingValues readWithoutWriting();

  // With `mutex_` held.
  void saveUnsaved();
  /// A lock keeps the store from writing: it tries again on its thread.
  void heldUp();

  void tryAgainWhileHeldUp();
  void foldLog();
  void warnCannotSave(std::string_view reason);

  std::filesystem::path file_;
  Log& log_;
  SettingValues loaded_;             // Once the constructor has returned, only read.
  std::function<bool()> mayTakeUp_;  // Null once the file is found to hold what the game did not start from.
  bool made_ = false;                // This store made the file, and so it is the game's while it has no tables.
  std::atomic<bool> warned_ = false;
  std::unique_ptr<Database> reader_;  // Where the log ended at the last checkpoint. On the store's thread.

  mutable std::mutex mutex_;
  std::condition_variable ending_;
  // What follows is used under `mutex_`. The store's thread alone sets `database_`, and reads it without the mutex.
  std::unique_ptr<Database> database_;  // Null if the file cannot be written.
  SettingValues unsaved_;               // What a full disk or a lock refused goes with the next write.
  std::optional<Clock::time_point> heldUpSince_;
  bool retrying_ = false;
  bool ends_ = false;
  std::vector<SetAside> setAside_;

  std::optional<Worker> writer_{std::in_place};  // Last: its jobs use the rest.
};

}  // namespace tessaly

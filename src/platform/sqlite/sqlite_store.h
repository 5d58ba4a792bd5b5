#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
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
/// The file says in its header that it is the game's, and takes its name only once it says so. One that does not, or
/// is damaged, is set aside as it was, byte for byte, and the game starts afresh: nothing is written to a file until
/// it is found to be the game's and sound. One of a newer version of the game is read, and never written.
///
/// A commit appends to SQLite's write-ahead log and does not wait for the disk. Once it returns the system has the
/// data, so killing the game loses nothing; a power cut may lose the last commits, but never part of one. A checkpoint
/// folds the log into the file on a thread of its own, which waits for the disk in the game's stead, and starts the
/// log afresh there once it has grown.
///
/// Nothing that the caller's thread does waits for a lock. Where another program holds the file, what waits is tried
/// again on the store's thread until the lock goes, and then written all at once.
class SqliteStore final : public SettingsStore {
 public:
  static constexpr const char* kFileName = "settings.db";
  /// How long another program may hold the file before the store no longer keeps all that waits.
  static constexpr std::chrono::milliseconds kPatience{2000};
  /// How often a store held up by a lock tries again.
  static constexpr std::chrono::milliseconds kRetryEvery{50};
  /// A checkpoint that finds the log larger than this, once it is all in the file, starts it afresh at this size.
  static constexpr std::uintmax_t kLogKept = 256 << 10;

  /// Creates the folder if need be. Where the file cannot be written at the start, each checkpoint and the end try
  /// again, if `mayTakeUp` allows: it says whether the folder is this game's to write.
  SqliteStore(
      const std::filesystem::path& folder, Log& log, std::function<bool()> mayTakeUp = [] { return true; });
  ~SqliteStore() override;

  SettingValues load() override { return loaded_; }
  void commit(SettingValues changes) override;
  void checkpoint() override;
  Keeping keeping() const override;
  std::vector<SetAside> takeSetAside() override;

  /// Waits until the store's thread has done what it was asked before: tests need to know.
  void settle();

 private:
  using Clock = std::chrono::steady_clock;

  /// Why a write did not happen.
  struct Refusal {
    bool byLock;  ///< Another program holds the file, for now.
    std::string why;
  };

  /// What opening the file for writing found.
  struct Opened {
    std::unique_ptr<Database> database;  ///< Null where the file is not to be written.
    std::optional<SettingValues> read;   ///< The file's settings, if they could be read.
    std::optional<Refusal> refusal;      ///< Why it cannot be written.
    bool newer = false;                  ///< Of a newer version of the game, and so never written.
  };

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
  /// Makes a new file of the game's in the file's place.
  void makeFile();
  /// Reads only, but for a file that it makes. Fills in `opened.read`, and gives a connection to the game's own file;
  /// where the file was damaged or not the game's it is set aside first, and the connection is to a new file. Gives
  /// none for a newer version's. Throws `DatabaseError`.
  std::unique_ptr<Database> examine(Opened& opened);
  Opened openForWriting();
  /// Where the file has become writable, and holds just what the game started from. On the store's thread, or at the
  /// end once that has stopped. True where a lock holds it up and the caller is to try again.
  bool takeUpWriting();
  /// Before anything has written to the file.
  void setAside(const Untouched& before, SetAside::Because because);
  /// Where the file cannot be written.
  SettingValues readWithoutWriting(bool& newer);
  void foldLog();

  // With `mutex_` held.
  /// What waits, in one transaction.
  std::optional<Refusal> write();
  /// Keeps track of how the last write went. True where a lock held it up and nothing tries again yet: the caller
  /// is then to start that.
  bool note(const std::optional<Refusal>& refusal);
  void warnCannotSave(std::string_view why);
  /// On the store's thread, as a job of its own.
  void tryAgainLater();

  void tryAgainWhileHeldUp(const std::stop_token& stop);

  std::filesystem::path file_;
  Log& log_;
  SettingValues loaded_;                   // Once the constructor has returned, only read.
  std::function<bool()> mayTakeUp_;        // Null once the file holds what the game did not start from, or is newer.
  std::unique_ptr<Database> reader_;       // Where the log ended at the last checkpoint. On the store's thread.
  std::optional<std::string> foldFailed_;  // Why the last checkpoint failed, if it did. On the store's thread.

  mutable std::mutex mutex_;
  std::condition_variable_any retry_;  // Never notified: a wait that the store's stop ends early.
  // What follows is used under `mutex_`. The constructor sets `database_`, and after it only the store's thread, or
  // the end once that has stopped: so that thread reads it without the mutex.
  std::unique_ptr<Database> database_;  // Null if the file cannot be written.
  SettingValues unsaved_;               // What a full disk or a lock refused goes with the next write.
  std::optional<Clock::time_point> heldUpSince_;
  bool retrying_ = false;
  bool newer_ = false;
  std::optional<std::string> cannotSave_;  // Why progress cannot be saved, as last said.
  std::vector<SetAside> setAside_;

  std::optional<Worker> writer_{std::in_place};  // Last: its jobs use the rest.
};

}  // namespace tessaly

#include "platform/sqlite/sqlite_store.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <bit>
#include <fstream>
#include <future>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/sqlite/database.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

/// Written in the file's header with its table, as no other program's file has it.
constexpr std::int32_t kApplicationId = 0x54534C59;

/// The columns of the table, as every version of the game has made it.
constexpr std::array<std::string_view, 3> kColumns{"key", "type", "value"};

// Every connection. Folding the log into the file waits for the disk, as does the first write to a new log: so the log
// is folded on a thread of the store's own, or when the game ends, and not as it grows.
constexpr const char* kConnection = R"(
  PRAGMA busy_timeout = 0;
  PRAGMA synchronous = NORMAL;
  PRAGMA wal_autocheckpoint = 50000;
)";

// The file says that it is the game's in the transaction that makes its table.
constexpr std::string_view kSayWhose = R"(
  BEGIN IMMEDIATE;
  CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL) WITHOUT ROWID;
  PRAGMA user_version = 1;
  PRAGMA application_id = {};
  COMMIT;
)";

// A new file has all it says in its pages before it keeps a log.
constexpr std::string_view kMake = R"(
  PRAGMA page_size = 1024;
  {}
  PRAGMA journal_mode = WAL;
)";

/// In the order of `SettingValue`. Every value is stored as an integer; a float as its bits.
constexpr std::array<std::string_view, 3> kTypes{"int", "float", "bool"};

std::int64_t encode(const SettingValue& value) {
  if (const float* number = std::get_if<float>(&value)) return std::bit_cast<std::int32_t>(*number);
  return std::visit([](auto whole) { return static_cast<std::int64_t>(whole); }, value);
}

std::optional<SettingValue> decode(std::string_view type, std::optional<std::int64_t> stored) {
  if (!stored || !std::in_range<std::int32_t>(*stored)) return std::nullopt;
  const auto bits = static_cast<std::int32_t>(*stored);
  for (const SettingValue& value : std::array<SettingValue, 3>{bits, std::bit_cast<float>(bits), bits != 0}) {
    if (type == kTypes[value.index()]) return value;
  }
  return std::nullopt;
}

/// Floats bit for bit.
bool same(const SettingValues& these, const SettingValues& those) {
  return std::ranges::equal(these, those, [](const auto& one, const auto& other) {
    return one.first == other.first && one.second.index() == other.second.index() &&
           encode(one.second) == encode(other.second);
  });
}

/// Only reads.
void checkIntegrity(Database& database) {
  Statement check = database.prepare("PRAGMA integrity_check(1)");
  if (check.step() && check.text(0) != "ok") throw DatabaseError(SQLITE_CORRUPT, check.text(0));
}

std::int64_t pragma(Database& database, std::string_view name) {
  Statement read = database.prepare(fmt::format("PRAGMA {}", name));
  return read.step() ? read.integer(0).value_or(0) : 0;
}

std::vector<std::string> columnsOf(Database& database) {
  std::vector<std::string> columns;
  for (Statement rows = database.prepare("SELECT name FROM pragma_table_info('settings')"); rows.step();) {
    columns.push_back(rows.text(0));
  }
  return columns;
}

/// Whether a table of these columns holds the settings as every version of the game writes them, maybe beside more.
bool holdsSettings(const std::vector<std::string>& columns) {
  return std::ranges::all_of(kColumns,
                             [&](std::string_view column) { return std::ranges::count(columns, column) > 0; });
}

enum class Whose {
  Games,
  Newer,  ///< The game's, of a version after this one: of a higher version, or with columns that this one lacks.
  Other,
};

/// Only reads. A file is the game's if it says so, or if an earlier version of the game wrote it before files said so.
/// Throws `DatabaseError` if the file is damaged.
Whose whoseIs(Database& database) {
  checkIntegrity(database);
  const std::vector<std::string> columns = columnsOf(database);
  const bool gamesTable = std::ranges::equal(columns, kColumns);
  const std::int64_t id = pragma(database, "application_id");
  const std::int64_t version = pragma(database, "user_version");
  if (id == kApplicationId) {
    if (version > 1 || (holdsSettings(columns) && !gamesTable)) return Whose::Newer;
    if (!gamesTable) throw DatabaseError(SQLITE_CORRUPT, "the game's file has lost its table");
    return Whose::Games;
  }
  return id == 0 && version == 1 && gamesTable ? Whose::Games : Whose::Other;
}

/// What of the settings this version understands.
SettingValues readAll(Database& database) {
  SettingValues values;
  if (!holdsSettings(columnsOf(database))) return values;
  for (Statement rows = database.prepare("SELECT key, type, value FROM settings"); rows.step();) {
    if (const auto value = decode(rows.text(1), rows.integer(2))) values.emplace(rows.text(0), *value);
  }
  return values;
}

}  // namespace

SqliteStore::SqliteStore(const fs::path& folder, Log& log, std::function<bool()> mayTakeUp)
    : file_(folder / kFileName), log_(log), mayTakeUp_(std::move(mayTakeUp)) {
  Opened opened = openForWriting();
  if (!opened.read) opened.read = readWithoutWriting(opened.newer);
  loaded_ = std::move(*opened.read);
  const std::scoped_lock lock(mutex_);
  if (opened.newer) {
    newer_ = true;
    mayTakeUp_ = nullptr;
    log_.warn(
        fmt::format("{} is of a newer version of the game: its progress is played, and this version saves "
                    "nothing into it",
                    file_.string()));
    return;
  }
  database_ = std::move(opened.database);
  if (opened.refusal && note(opened.refusal)) tryAgainLater();
}

SqliteStore::~SqliteStore() {
  writer_.reset();
  // The last chance for what waits. It does not wait for a lock either: what one keeps out now is lost, and said.
  if (!database_) takeUpWriting();
  const std::scoped_lock lock(mutex_);
  if (database_) note(write());
  if (heldUpSince_) warnCannotSave("another program holds it");
}

void SqliteStore::commit(SettingValues changes) {
  const std::scoped_lock lock(mutex_);
  changes.merge(unsaved_);
  unsaved_ = std::move(changes);
  if (database_ && note(write())) tryAgainLater();
}

void SqliteStore::checkpoint() {
  const std::scoped_lock lock(mutex_);
  if (database_ && note(write())) tryAgainLater();
  // The store's thread tries again until the lock goes.
  if (heldUpSince_) return;
  writer_->post([this](const std::stop_token& stop) {
    if (!database_ && takeUpWriting()) tryAgainWhileHeldUp(stop);
    if (database_) foldLog();
  });
}

SettingsStore::Keeping SqliteStore::keeping() const {
  const std::scoped_lock lock(mutex_);
  if (newer_) return Keeping::NoneIntoNewer;
  if (heldUpSince_) return Clock::now() - *heldUpSince_ < kPatience ? Keeping::All : Keeping::NotAll;
  return database_ && unsaved_.empty() ? Keeping::All : Keeping::NotAll;
}

std::vector<SetAside> SqliteStore::takeSetAside() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(setAside_, {});
}

void SqliteStore::settle() {
  std::promise<void> done;
  writer_->post([&done] { done.set_value(); });
  done.get_future().wait();
}

void SqliteStore::foldLog() {
  // Passive, so that it never holds up a commit. Says whether some of the log is left out.
  const auto fold = [](Database& database) {
    Statement checkpoint = database.prepare("PRAGMA wal_checkpoint(PASSIVE)");
    return checkpoint.step() && checkpoint.integer(1) != checkpoint.integer(2);
  };
  const std::string log = file_.string() + "-wal";
  try {
    // On the store's thread, which may wait: no frame waits for it.
    Database folder(file_, Database::Access::ReadWrite);
    folder.execute(kConnection);
    folder.execute("PRAGMA busy_timeout = 2000");
    // Once the whole log is in the file, the next commit would start it afresh, and that waits for the disk. A reader
    // where the log ends prevents that, and holds the checkpoint there. It moves on only if the log has grown.
    if (reader_ && !fold(folder)) return;
    // Without a reader, a log that is all in the file starts afresh at the next write. Where it has grown, that write
    // is made here, and rewrites the version that the file has: so the wait is this thread's, and the log small.
    if (std::error_code unknown; fs::file_size(log, unknown) > kLogKept && !unknown) {
      reader_.reset();
      if (!fold(folder)) {
        folder.execute(fmt::format("PRAGMA journal_size_limit = {}; PRAGMA user_version = 1", kLogKept).c_str());
      }
    }
    auto reader = std::make_unique<Database>(file_, Database::Access::ReadWrite);
    reader->execute("PRAGMA busy_timeout = 2000; BEGIN; SELECT count(*) FROM settings");
    reader_ = std::move(reader);
    fold(folder);
    foldFailed_.reset();
  } catch (const DatabaseError& error) {
    reader_.reset();
    if (foldFailed_ != error.what()) {
      log_.warn(fmt::format("{} is not brought up to date, and its log still holds what it lacks: {}", file_.string(),
                            error.what()));
      foldFailed_ = error.what();
    }
  }
}

SqliteStore::Untouched::Untouched(const fs::path& file)
    : hasLog(fs::exists(file.string() + "-wal")), hasJournal(fs::exists(file.string() + "-journal")) {
  if (std::ifstream stream(file.string() + "-shm", std::ios::binary); stream) {
    index.emplace(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  }
}

std::unique_ptr<Database> SqliteStore::connect() {
  auto database = std::make_unique<Database>(file_, Database::Access::ReadWrite);
  // Nothing on the game's thread waits for another program's lock: a write that meets one fails at once, and what it
  // held waits, to be tried again on the store's thread (`tryAgainWhileHeldUp`) until the lock goes.
  database->execute(kConnection);
  database->setFoldsLogOnClose(false);
  return database;
}

void SqliteStore::makeFile() {
  // Made whole under another name, then given the file's: a kill on the way leaves that other name alone, never a
  // file in the game's place that a later start would take for another program's.
  // What a kill left there before is this game's too, and SQLite makes it whole as it opens it.
  const fs::path made = file_.string() + ".new";
  Database(made, Database::Access::ReadWrite)
      .execute(fmt::format(kMake, fmt::format(kSayWhose, kApplicationId)).c_str());
  fs::rename(made, file_);
}

std::unique_ptr<Database> SqliteStore::examine(Opened& opened) {
  if (!fs::exists(fs::symlink_status(file_))) {
    makeFile();
    opened.read.emplace();
    return connect();
  }
  const Untouched before(file_);
  SetAside::Because because = SetAside::Because::NotTheGames;
  // SQLite would make the file that a link to nothing points to, and would play a journal left beside the file back
  // into it on reading it.
  if ((!fs::is_symlink(file_) || fs::exists(file_)) && !before.hasJournal) {
    try {
      std::unique_ptr<Database> database = connect();
      const Whose whose = whoseIs(*database);
      if (whose != Whose::Other) {
        opened.read = readAll(*database);
        opened.newer = whose == Whose::Newer;
        if (opened.newer) return nullptr;
        return database;
      }
    } catch (const DatabaseError& error) {
      if (!error.isDamage()) throw;
      because = SetAside::Because::Damaged;
    }
  }
  setAside(before, because);
  makeFile();
  opened.read.emplace();
  return connect();
}

SqliteStore::Opened SqliteStore::openForWriting() {
  Opened opened;
  try {
    fs::create_directories(file_.parent_path());
    opened.database = examine(opened);
    if (opened.database) {
      opened.database->setFoldsLogOnClose(true);
      opened.database->execute(fmt::format(kSayWhose, kApplicationId).c_str());
    }
  } catch (const DatabaseError& error) {
    opened.database.reset();
    opened.refusal = Refusal{error.isBusy(), error.what()};
  } catch (const std::runtime_error& error) {
    opened.database.reset();
    opened.refusal = Refusal{false, error.what()};
  }
  return opened;
}

bool SqliteStore::takeUpWriting() {
  if (!mayTakeUp_ || !mayTakeUp_()) return false;
  Opened opened = openForWriting();
  // This sitting's values grew from what it read at its start. Over anything else they would undo progress: that of a
  // log which the start could not read, of a file that could not be read at all, or of another game since.
  if (!opened.refusal && (opened.newer || !same(*opened.read, loaded_))) {
    mayTakeUp_ = nullptr;
    log_.warn(fmt::format("{} holds progress that this game did not start from, and is left as it is", file_.string()));
    return false;
  }
  const std::scoped_lock lock(mutex_);
  if (opened.refusal) return note(opened.refusal);
  database_ = std::move(opened.database);
  return note(write());
}

void SqliteStore::setAside(const Untouched& before, SetAside::Because because) {
  const bool damaged = because == SetAside::Because::Damaged;
  const std::string stem = file_.string() + (damaged ? ".damaged" : ".foreign");
  std::string aside = stem;
  for (int copy = 2; fs::exists(fs::symlink_status(aside)); ++copy) aside = fmt::format("{}-{}", stem, copy);
  const std::string log = file_.string() + "-wal";
  const std::string index = file_.string() + "-shm";
  // Left here, a journal would be played back into the new file.
  if (before.hasJournal) fs::rename(file_.string() + "-journal", aside + "-journal");
  if (before.index) std::ofstream(aside + "-shm", std::ios::binary) << *before.index;
  fs::remove(index);
  if (before.hasLog) {
    fs::rename(log, aside + "-wal");
  } else {
    fs::remove(log);
  }
  fs::rename(file_, aside);
  log_.warn(
      damaged
          ? fmt::format("the saved settings are damaged; they are kept as {} and the game starts afresh", aside)
          : fmt::format("{} is not the game's; it is kept as {} and the game starts afresh", file_.string(), aside));
  const std::scoped_lock lock(mutex_);
  setAside_.push_back({because, aside});
}

SettingValues SqliteStore::readWithoutWriting(bool& newer) {
  // Where there is none, as where its folder cannot be made, there is nothing to say.
  if (std::error_code unknown; !fs::exists(file_, unknown)) return {};
  try {
    Database snapshot(file_, Database::Access::Snapshot);
    const Whose whose = whoseIs(snapshot);
    newer = whose == Whose::Newer;
    if (whose != Whose::Other) return readAll(snapshot);
  } catch (const DatabaseError& error) {
    log_.warn(fmt::format("the saved progress in {} cannot be read: {}", file_.string(), error.what()));
  }
  return {};
}

std::optional<SqliteStore::Refusal> SqliteStore::write() {
  if (unsaved_.empty()) return std::nullopt;
  try {
    database_->execute("BEGIN IMMEDIATE");
    Statement replace = database_->prepare("REPLACE INTO settings VALUES (?, ?, ?)");
    for (const auto& [key, value] : unsaved_)
      replace.bind(1, key).bind(2, kTypes[value.index()]).bind(3, encode(value)).step();
    database_->execute("COMMIT");
    unsaved_.clear();
    return std::nullopt;
  } catch (const DatabaseError& error) {
    database_->rollBack();
    return Refusal{error.isBusy(), error.what()};
  }
}

bool SqliteStore::note(const std::optional<Refusal>& refusal) {
  if (refusal && refusal->byLock) {
    if (!heldUpSince_) heldUpSince_ = Clock::now();
    return !std::exchange(retrying_, true);
  }
  heldUpSince_.reset();
  if (refusal) {
    warnCannotSave(refusal->why);
  } else if (database_ && cannotSave_) {
    log_.warn(fmt::format("progress is saved in {} again", file_.string()));
    cannotSave_.reset();
  }
  return false;
}

void SqliteStore::tryAgainLater() {
  writer_->post([this](const std::stop_token& stop) { tryAgainWhileHeldUp(stop); });
}

void SqliteStore::tryAgainWhileHeldUp(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (heldUpSince_) {
    retry_.wait_for(lock, stop, kRetryEvery, [] { return false; });
    if (stop.stop_requested() || !heldUpSince_) break;
    if (Clock::now() - *heldUpSince_ >= kPatience) warnCannotSave("another program holds it");
    if (database_) {
      note(write());
      continue;
    }
    lock.unlock();
    takeUpWriting();
    lock.lock();
  }
  retrying_ = false;
}

void SqliteStore::warnCannotSave(std::string_view why) {
  if (cannotSave_ == why) return;
  log_.warn(fmt::format("progress cannot be saved in {}: {}", file_.string(), why));
  cannotSave_ = why;
}

}  // namespace tessaly

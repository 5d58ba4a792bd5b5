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

// Folding the log into the file waits for the disk, as does the first write to a new log. So the version is written
// here, and the log is folded on a thread of the store's own, or when the game ends. The file says that it is the
// game's in the transaction that makes its table.
constexpr std::string_view kSetUp = R"(
  PRAGMA page_size = 1024;
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  PRAGMA wal_autocheckpoint = 50000;
  BEGIN IMMEDIATE;
  CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL) WITHOUT ROWID;
  PRAGMA user_version = 1;
  PRAGMA application_id = {};
  COMMIT;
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

enum class Whose {
  Games,
  New,  ///< Made by this store, and not yet set up.
  Other,
};

/// Only reads. A file is the game's if it says so, or if an earlier version of the game wrote it before files said so;
/// `made` says whether this store made it. Throws `DatabaseError` if the file is damaged.
Whose whoseIs(Database& database, bool made) {
  checkIntegrity(database);
  std::vector<std::string> columns;
  for (Statement rows = database.prepare("SELECT name FROM pragma_table_info('settings')"); rows.step();) {
    columns.push_back(rows.text(0));
  }
  const bool gamesTable = std::ranges::equal(columns, kColumns);
  const std::int64_t id = pragma(database, "application_id");
  if (id == kApplicationId && !gamesTable) throw DatabaseError(SQLITE_CORRUPT, "the game's file has lost its table");
  if (id != 0) return id == kApplicationId ? Whose::Games : Whose::Other;
  const std::int64_t version = pragma(database, "user_version");
  if (version == 1 && gamesTable) return Whose::Games;
  Statement tables = database.prepare("SELECT count(*) FROM sqlite_schema");
  return made && version == 0 && tables.step() && tables.integer(0) == 0 ? Whose::New : Whose::Other;
}

SettingValues readAll(Database& database) {
  SettingValues values;
  for (Statement rows = database.prepare("SELECT key, type, value FROM settings"); rows.step();) {
    if (const auto value = decode(rows.text(1), rows.integer(2))) values.emplace(rows.text(0), *value);
  }
  return values;
}

}  // namespace

SqliteStore::SqliteStore(const fs::path& folder, Log& log, std::function<bool()> mayTakeUp)
    : file_(folder / kFileName), log_(log), mayTakeUp_(std::move(mayTakeUp)) {
  std::optional<SettingValues> read;
  bool busy = false;
  std::unique_ptr<Database> database = openForWriting(read, busy);
  loaded_ = read ? *read : readWithoutWriting();
  const std::scoped_lock lock(mutex_);
  database_ = std::move(database);
  if (busy) heldUp();
}

SqliteStore::~SqliteStore() {
  {
    const std::scoped_lock lock(mutex_);
    ends_ = true;
  }
  ending_.notify_all();
  writer_.reset();
  // The last chance for what waits. It does not wait for a lock either: what one keeps out now is lost, and said.
  if (!database_) takeUpWriting();
  const std::scoped_lock lock(mutex_);
  saveUnsaved();
  if (heldUpSince_) warnCannotSave("another program holds it");
}

void SqliteStore::commit(SettingValues changes) {
  const std::scoped_lock lock(mutex_);
  changes.merge(unsaved_);
  unsaved_ = std::move(changes);
  saveUnsaved();
}

void SqliteStore::checkpoint() {
  const std::scoped_lock lock(mutex_);
  saveUnsaved();
  // The store's thread tries again until the lock goes.
  if (heldUpSince_) return;
  writer_->post([this] {
    if (!database_) takeUpWriting();
    if (database_) foldLog();
  });
}

bool SqliteStore::keeps() const {
  const std::scoped_lock lock(mutex_);
  if (heldUpSince_) return Clock::now() - *heldUpSince_ < kPatience;
  return database_ && unsaved_.empty();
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
  try {
    // On the store's thread, which may wait: no frame waits for it.
    Database folder(file_, Database::Access::ReadWrite);
    folder.execute("PRAGMA busy_timeout = 2000");
    // Once the whole log is in the file, the next commit would start it afresh, and that waits for the disk. A reader
    // where the log ends prevents that, and holds the checkpoint there. It moves on only if the log has grown.
    if (reader_ && !fold(folder)) return;
    auto reader = std::make_unique<Database>(file_, Database::Access::ReadWrite);
    reader->execute("PRAGMA busy_timeout = 2000; BEGIN; SELECT count(*) FROM settings");
    reader_ = std::move(reader);
    fold(folder);
  } catch (const DatabaseError&) {
    reader_.reset();
  }
}

SqliteStore::Untouched::Untouched(const fs::path& file)
    : hasLog(fs::exists(file.string() + "-wal")), hasJournal(fs::exists(file.string() + "-journal")) {
  if (std::ifstream stream(file.string() + "-shm", std::ios::binary); stream) {
    index.emplace(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  }
}

std::unique_ptr<Database> SqliteStore::connect() {
  made_ = made_ || !fs::exists(fs::symlink_status(file_));
  auto database = std::make_unique<Database>(file_, Database::Access::ReadWrite);
  // Nothing on the game's thread waits for another program's lock: a write that meets one fails at once, and what it
  // held waits, to be tried again on the store's thread (`tryAgainWhileHeldUp`) until the lock goes.
  database->execute("PRAGMA busy_timeout = 0");
  database->setFoldsLogOnClose(false);
  return database;
}

std::unique_ptr<Database> SqliteStore::examine(std::optional<SettingValues>& read) {
  const Untouched before(file_);
  SetAside::Because because = SetAside::Because::NotTheGames;
  // SQLite would make the file that a link to nothing points to, and would play a journal left beside the file back
  // into it on reading it.
  if ((!fs::is_symlink(file_) || fs::exists(file_)) && !before.hasJournal) {
    try {
      std::unique_ptr<Database> database = connect();
      const Whose whose = whoseIs(*database, made_);
      if (whose != Whose::Other) {
        read = whose == Whose::Games ? readAll(*database) : SettingValues{};
        return database;
      }
    } catch (const DatabaseError& error) {
      if (!error.isDamage()) throw;
      because = SetAside::Because::Damaged;
    }
  }
  setAside(before, because);
  read.emplace();
  return connect();
}

std::unique_ptr<Database> SqliteStore::openForWriting(std::optional<SettingValues>& read, bool& busy) {
  busy = false;
  try {
    fs::create_directories(file_.parent_path());
    std::unique_ptr<Database> database = examine(read);
    database->setFoldsLogOnClose(true);
    database->execute(fmt::format(kSetUp, kApplicationId).c_str());
    return database;
  } catch (const DatabaseError& error) {
    busy = error.isBusy();
    if (!busy) warnCannotSave(error.what());
  } catch (const std::runtime_error& error) {
    warnCannotSave(error.what());
  }
  return nullptr;
}

void SqliteStore::takeUpWriting() {
  std::optional<SettingValues> read;
  bool busy = false;
  std::unique_ptr<Database> database;
  if (mayTakeUp_ && mayTakeUp_()) database = openForWriting(read, busy);
  // This sitting's values grew from what it read at its start. Over anything else they would undo progress: that of a
  // log which the start could not read, of a file that could not be read at all, or of another game since.
  if (database && !same(*read, loaded_)) {
    database.reset();
    mayTakeUp_ = nullptr;
    log_.warn(fmt::format("{} holds progress that this game did not start from, and is left as it is", file_.string()));
  }
  const std::scoped_lock lock(mutex_);
  if (busy) return heldUp();
  heldUpSince_.reset();
  database_ = std::move(database);
  saveUnsaved();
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

SettingValues SqliteStore::readWithoutWriting() {
  try {
    Database snapshot(file_, Database::Access::Snapshot);
    if (whoseIs(snapshot, false) == Whose::Games) return readAll(snapshot);
  } catch (const DatabaseError&) {
  }
  return {};
}

void SqliteStore::saveUnsaved() {
  if (!database_) return;
  if (unsaved_.empty()) {
    heldUpSince_.reset();
    return;
  }
  try {
    database_->execute("BEGIN IMMEDIATE");
    Statement write = database_->prepare("REPLACE INTO settings VALUES (?, ?, ?)");
    for (const auto& [key, value] : unsaved_)
      write.bind(1, key).bind(2, kTypes[value.index()]).bind(3, encode(value)).step();
    database_->execute("COMMIT");
    unsaved_.clear();
    heldUpSince_.reset();
  } catch (const DatabaseError& error) {
    database_->rollBack();
    if (error.isBusy()) return heldUp();
    heldUpSince_.reset();
    warnCannotSave(error.what());
  }
}

void SqliteStore::heldUp() {
  if (!heldUpSince_) heldUpSince_ = Clock::now();
  if (!ends_ && !std::exchange(retrying_, true)) writer_->post([this] { tryAgainWhileHeldUp(); });
}

void SqliteStore::tryAgainWhileHeldUp() {
  while (true) {
    {
      std::unique_lock lock(mutex_);
      ending_.wait_for(lock, kRetryEvery, [this] { return ends_; });
      if (ends_ || !heldUpSince_) {
        retrying_ = false;
        return;
      }
      if (Clock::now() - *heldUpSince_ >= kPatience) warnCannotSave("another program holds it");
      if (database_) {
        saveUnsaved();
        continue;
      }
    }
    takeUpWriting();
  }
}

void SqliteStore::warnCannotSave(std::string_view reason) {
  if (!warned_.exchange(true)) log_.warn(fmt::format("progress cannot be saved in {}: {}", file_.string(), reason));
}

}  // namespace tessaly

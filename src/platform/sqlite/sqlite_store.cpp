#include "platform/sqlite/sqlite_store.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <bit>
#include <fstream>
#include <iterator>
#include <utility>

#include "platform/sqlite/database.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Folding the log into the file waits for the disk, as does the first write to a new log. So the version is written
// here, and the log is folded on a thread of the store's own, or when the game ends.
constexpr const char* kSetUp = R"(
  PRAGMA page_size = 1024;
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  PRAGMA wal_autocheckpoint = 50000;
  CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL) WITHOUT ROWID;
  PRAGMA user_version = 1;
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
  if (!openForWriting()) readWithoutWriting();
}

SqliteStore::~SqliteStore() {
  // The last chance for what waits.
  if (!database_) takeUpWriting();
  saveUnsaved();
}

void SqliteStore::commit(SettingValues changes) {
  changes.merge(unsaved_);
  unsaved_ = std::move(changes);
  saveUnsaved();
}

void SqliteStore::checkpoint() {
  if (!database_) takeUpWriting();
  saveUnsaved();
  if (database_) writer_.post([this] { foldLog(); });
}

void SqliteStore::foldLog() {
  // Passive, so that it never holds up a commit. Says whether some of the log is left out.
  const auto fold = [](Database& database) {
    Statement checkpoint = database.prepare("PRAGMA wal_checkpoint(PASSIVE)");
    return checkpoint.step() && checkpoint.integer(1) != checkpoint.integer(2);
  };
  try {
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

SqliteStore::Untouched::Untouched(const fs::path& file) : hasLog(fs::exists(file.string() + "-wal")) {
  if (std::ifstream stream(file.string() + "-shm", std::ios::binary); stream) {
    index.emplace(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  }
}

bool SqliteStore::openForWriting() {
  try {
    fs::create_directories(file_.parent_path());
    const Untouched before(file_);
    try {
      open();
    } catch (const DatabaseError& error) {
      if (!error.isDamage()) throw;
      setAside(before);
      open();
    }
    return true;
  } catch (const std::runtime_error& error) {
    warnCannotSave(error.what());
    return false;
  }
}

void SqliteStore::takeUpWriting() {
  if (!mayTakeUp_ || !mayTakeUp_()) return;
  const SettingValues startedFrom = std::exchange(loaded_, {});
  if (!openForWriting()) {
    loaded_ = startedFrom;
    return;
  }
  // This sitting's values grew from what it read at its start. Over anything else they would undo progress: that of a
  // log which the start could not read, of a file that could not be read at all, or of another game since.
  if (!same(std::exchange(loaded_, startedFrom), startedFrom)) {
    database_.reset();
    mayTakeUp_ = nullptr;
    log_.warn(fmt::format("{} holds progress that this game did not start from, and is left as it is", file_.string()));
  }
}

void SqliteStore::open() {
  auto database = std::make_unique<Database>(file_, Database::Access::ReadWrite);
  // Another copy of the game may be writing. Start-up can wait for it; a frame hardly.
  database->execute("PRAGMA busy_timeout = 2000");
  // Until the file is found sound nothing is written to it, and closing leaves the log as it is.
  database->setFoldsLogOnClose(false);
  checkIntegrity(*database);
  database->setFoldsLogOnClose(true);
  database->execute(kSetUp);
  loaded_ = readAll(*database);
  database->execute("PRAGMA busy_timeout = 3");
  database_ = std::move(database);
}

void SqliteStore::setAside(const Untouched& before) {
  std::string aside = file_.string() + ".damaged";
  for (int copy = 2; fs::exists(aside); ++copy) aside = fmt::format("{}.damaged-{}", file_.string(), copy);
  const std::string log = file_.string() + "-wal";
  const std::string index = file_.string() + "-shm";
  if (before.index) std::ofstream(aside + "-shm", std::ios::binary) << *before.index;
  fs::remove(index);
  if (before.hasLog) {
    fs::rename(log, aside + "-wal");
  } else {
    fs::remove(log);
  }
  fs::rename(file_, aside);
  log_.warn(fmt::format("the saved settings are damaged; they are kept as {} and the game starts afresh", aside));
}

void SqliteStore::readWithoutWriting() {
  try {
    Database snapshot(file_, Database::Access::Snapshot);
    checkIntegrity(snapshot);
    loaded_ = readAll(snapshot);
  } catch (const DatabaseError&) {
    loaded_.clear();
  }
}

void SqliteStore::saveUnsaved() {
  if (!database_ || unsaved_.empty()) return;
  try {
    database_->execute("BEGIN IMMEDIATE");
    Statement write = database_->prepare("REPLACE INTO settings VALUES (?, ?, ?)");
    for (const auto& [key, value] : unsaved_)
      write.bind(1, key).bind(2, kTypes[value.index()]).bind(3, encode(value)).step();
    database_->execute("COMMIT");
    unsaved_.clear();
  } catch (const DatabaseError& error) {
    database_->rollBack();
    warnCannotSave(error.what());
  }
}

void SqliteStore::warnCannotSave(std::string_view reason) {
  if (!std::exchange(warned_, true))
    log_.warn(fmt::format("progress cannot be saved in {}: {}", file_.string(), reason));
}

}  // namespace tessaly

/*
 * Runs a SqliteStore on real files in a scratch folder, then compares what a later store or a
 * plain Database connection reads with what was committed. Most tests go through open(), which
 * builds a store on the fixture's folder and log; a store made as a temporary ends with its
 * statement, so the next open() starts from what is on the disk. Sittings that are cut short run
 * in forked children that end by SIGKILL or _exit, so no destructor closes their database and the
 * log stays behind. Expected warnings are set on the log before the step that should cause them,
 * and loops clear them at the end of each pass.
 */
#include "platform/sqlite/sqlite_store.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <csignal>
#include <fstream>
#include <limits>
#include <map>
#include <thread>

#include "platform/headless/scratch_folder.h"
#include "platform/mock_log.h"
#include "platform/sqlite/database.h"
#include "support/full_disk.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;
using Keeping = SettingsStore::Keeping;

/// The line that follows a warning that progress cannot be saved, once it can.
const auto kSavedAgain = testing::AllOf(HasSubstr("progress is saved in"), HasSubstr("again"));

// Members are initialised in the order they stand here: folder is built from temp, and file from
// folder.
struct SqliteStoreTest : testing::Test {
  // Used as a bare temporary, as in open().commit(...), the store lives to the end of the full
  // expression, which makes one whole sitting with a start and an orderly end.
  SqliteStore open() { return {folder, log}; }

  ScratchFolder temp;
  // Percent, question mark and hash have a meaning in a URI, so a path handed on as one without
  // escaping would name another file. The fixture does not create the folder, which leaves that to
  // the store's first start.
  fs::path folder = temp.path() / "100% new? #1";
  fs::path file = folder / SqliteStore::kFileName;
  StrictLog log;
};

TEST_F(SqliteStoreTest, ValuesComeBackWithTheirTypes) {
  open().commit({{"coins", 1}, {"retyped", 1}, {"off", false}});
  // A commit adds to what is there: "off" is in the first one alone and must survive the second.
  // "retyped" goes from int 1 to float 1.0, and since the values are compared with their types, a
  // row that kept its old type would fail.
  open().commit({{"coins", std::numeric_limits<int>::min()}, {"retyped", 1.0f}, {"声音", true}});
  const SettingValues expected{
      {"coins", std::numeric_limits<int>::min()}, {"retyped", 1.0f}, {"off", false}, {"声音", true}};
  EXPECT_EQ(open().load(), expected);
}

TEST_F(SqliteStoreTest, FloatsComeBackBitForBit) {
  // 0.1, minus zero, the smallest, infinity, not a number.
  for (const std::uint32_t bits : {0x3DCCCCCDu, 0x80000000u, 0x00000001u, 0x7F800000u, 0xFFC01234u}) {
    open().commit({{"time", std::bit_cast<float>(bits)}});
    // Compared as bits, because a NaN is unequal even to itself and minus zero equals zero, so
    // comparing floats would fail on the one and miss the loss of the sign on the other.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<float>(open().load().at("time"))), bits);
  }
}

TEST_F(SqliteStoreTest, RowsThatMakeNoSenseAreLeftOut) {
  open().commit({{"coins", 7}});
  // The store's own commit has to come first, as it makes the table. Each row breaks one rule: a
  // word where an int should be, a type that the store does not know, and 1 << 40, which is
  // 1099511627776 and does not fit an int. None of them may cost the sound row beside them.
  Database(file, Database::Access::ReadWrite)
      .execute("INSERT INTO settings VALUES ('a', 'int', 'many'), ('b', 'text', 1), ('c', 'int', 1 << 40)");
  EXPECT_EQ(open().load(), (SettingValues{{"coins", 7}}));
}

/// Commits 1, 2, 3... under many keys at once, and writes each number to `report` once its commit has returned.
[[noreturn]] void commitForEver(SqliteStore store, int keys, int report) {
  for (int count = 1;; ++count) {
    SettingValues changes;
    for (int key = 0; key < keys; ++key) changes["key" + std::to_string(key)] = count;
    store.commit(changes);
    // An int is far smaller than what a pipe takes in one piece, so a kill cannot leave half a
    // number in it. _exit ends the child without running the parent's test code or destructors.
    if (write(report, &count, sizeof count) < 0) _exit(1);
  }
}

TEST_F(SqliteStoreTest, AKillLosesNoCommitAndKeepsNoHalf) {
  constexpr int kKeys = 300;  // Several pages.
  // The rounds share one folder, so from the second on a child starts with the file that its
  // killed predecessor left, log included.
  for (int round = 0; round < 20; ++round) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) commitForEver(open(), kKeys, reports[1]);
    // The parent has to close its own writing end, or the loop below that drains the pipe would
    // never see its end and would wait for ever after the child's death.
    close(reports[1]);

    int committed = 0;
    // Blocks until the child reports its first commit. From then on the file holds this round's
    // numbers, which start at 1 again, and not those of the round before.
    EXPECT_GT(read(reports[0], &committed, sizeof committed), 0);
    // Moves the kill through the run of commits: at once in round 0, 370 microseconds later in
    // round 1, and 7,030 in round 19.
    std::this_thread::sleep_for(std::chrono::microseconds(round * 370));
    kill(game, SIGKILL);
    // The child is gone before the file is opened, and with it its locks and any further report.
    waitpid(game, nullptr, 0);
    while (read(reports[0], &committed, sizeof committed) > 0) continue;
    close(reports[0]);

    const SettingValues kept = open().load();
    ASSERT_EQ(kept.size(), kKeys);
    // At least, and not equal: the kill can fall after a commit has reached the file and before
    // its number is in the pipe, so the file may be ahead of the last report.
    EXPECT_GE(std::get<int>(kept.at("key0")), committed);
    // One commit writes the same number under all 300 keys, so two different numbers would mean
    // that half a commit was kept.
    EXPECT_THAT(kept, testing::Each(testing::Pair(testing::_, kept.at("key0"))));
  }
}

/// Nothing if there is no such file.
std::optional<std::string> contentsOf(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(stream), {});
}

TEST_F(SqliteStoreTest, AKillWhileTheFileIsMadeLeavesNothingThatTheNextStartSetsAside) {
  const auto start = std::chrono::steady_clock::now();
  open();
  // How long a first start and its end take on this machine, as the measure for the kills below.
  // It has to be taken before the folder is first removed and made again.
  const auto firstStart = std::chrono::steady_clock::now() - start;
  const std::string text = "a page of text";
  // The child gets this log because it warns when it sets the text aside itself; the fixture's log
  // stands for the parent's start alone.
  testing::NiceMock<MockLog> quiet;
  // At times spread over the making of a first file, and of a new one in the place of a file set aside.
  for (const bool afterSetAside : {false, true}) {
    for (int round = 0; round < 40; ++round) {
      SCOPED_TRACE(fmt::format("{}round {}", afterSetAside ? "after a set-aside, " : "", round));
      fs::remove_all(folder);
      fs::create_directories(folder);
      if (afterSetAside) std::ofstream(file) << text;
      const pid_t game = fork();
      ASSERT_GE(game, 0);
      if (game == 0) {
        SqliteStore store(folder, quiet);
        _exit(0);
      }
      // Goes from no wait in round 0 to 39/30, or 1.3 times the measured start, in round 39, so
      // the kills are spread from before the file is begun to after it should be done.
      std::this_thread::sleep_for(firstStart * round / 30);
      kill(game, SIGKILL);
      waitpid(game, nullptr, 0);

      // Only the page of text is set aside, by whichever start got to it.
      const bool setAside = fs::exists(folder / "settings.db.damaged");
      // The parent warns just where the child was killed before it moved the text. In the other
      // rounds a warning would mean that a half-made file was taken for a damaged one.
      EXPECT_CALL(log, warn(HasSubstr("damaged"))).Times(afterSetAside && !setAside ? 1 : 0);
      SqliteStore store = open();
      store.commit({{"coins", round}});
      for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // A half-made file taken for another program's would show as ".foreign", and one taken for
        // damaged after the text as a second copy ending in "-2". A leftover under a name that
        // does not begin with settings.db fails as well.
        EXPECT_TRUE(name.starts_with("settings.db") && name.find(".foreign") == std::string::npos &&
                    !name.ends_with("-2"))
            << name;
      }
      EXPECT_EQ(contentsOf(folder / "settings.db.damaged"), afterSetAside ? std::optional(text) : std::nullopt);
      // Checks this round's count and clears it, so that the next round's expectation on the same
      // method starts from nothing.
      testing::Mock::VerifyAndClearExpectations(&log);
    }
  }
}

TEST_F(SqliteStoreTest, ACheckpointBringsTheFileUpToDateWhileTheLogGoesOn) {
  const ScratchFolder copy;
  const fs::path copied = copy.path() / SqliteStore::kFileName;
  // Copies the database without its log, so it finds just what a checkpoint has moved into the
  // file. What is still in the log alone does not count.
  const auto copyHas = [&](int coins) {
    fs::copy_file(file, copied, fs::copy_options::overwrite_existing);
    try {
      Database database(copied, Database::Access::Snapshot);
      Statement read = database.prepare("SELECT value FROM settings WHERE key = 'coins'");
      return read.step() && read.integer(0) == coins;
    } catch (const DatabaseError&) {
      return false;  // Nothing has reached the file yet.
    }
  };

  SqliteStore store = open();
  for (const int coins : {7, 8}) {
    store.commit({{"coins", coins}});
    // The header of SQLite's write-ahead log is 32 bytes long and holds salts that change when the
    // log is started afresh. Equal headers before and after therefore mean that the same log went
    // on.
    const std::string log = contentsOf(file.string() + "-wal").value().substr(0, 32);
    store.checkpoint();
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (!copyHas(coins) && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(5ms);
    EXPECT_TRUE(copyHas(coins));
    // A log that is started afresh has its header written and then waits for the disk.
    store.commit({{"other", coins}});
    EXPECT_EQ(contentsOf(file.string() + "-wal").value().substr(0, 32), log)
        << "the commit after a checkpoint started a new log";
  }
}

TEST_F(SqliteStoreTest, TheLogStaysSmallHoweverLongTheGamePlaysAndNoCommitStartsItAfresh) {
  SqliteStore store = open();
  const auto logHeader = [this] { return contentsOf(file.string() + "-wal").value().substr(0, 32); };
  std::uintmax_t largest = 0;
  for (int screen = 0; screen < 100; ++screen) {
    store.checkpoint();
    store.settle();
    // Taken after settle(), so that the work of the checkpoint is over and a change of header
    // would be the doing of one of the ten commits that follow.
    const std::string header = logHeader();
    for (int change = 0; change < 10; ++change) {
      store.commit({{"coins", screen * 10 + change}, {fmt::format("best{}", change), screen}});
    }
    ASSERT_EQ(logHeader(), header) << "screen " << screen;
    largest = std::max(largest, fs::file_size(file.string() + "-wal"));
  }
  EXPECT_LT(largest, 2 * SqliteStore::kLogKept);
  // A long screen grows it far beyond, and the next change of screen takes it back.
  for (int change = 0; change < 1000; ++change) store.commit({{"coins", change}, {"long", change}});
  // Makes sure that the log did grow, as the limit checked below would otherwise hold without the
  // checkpoint having done a thing.
  ASSERT_GT(fs::file_size(file.string() + "-wal"), 4 * SqliteStore::kLogKept);
  store.checkpoint();
  store.settle();
  // One more commit puts the log to use again before it is measured, so the limit is checked on a
  // log that is being written.
  store.commit({{"coins", 999}});
  EXPECT_LE(fs::file_size(file.string() + "-wal"), SqliteStore::kLogKept);
  EXPECT_EQ(std::get<int>(open().load().at("coins")), 999);
}

TEST_F(SqliteStoreTest, ADamagedFileIsSetAsideAndTheGameStartsAfresh) {
  // In the first pass it overwrites the start of the file, and in the second the bytes from 1,024
  // on. Both passes use one folder, so the second finds the name "settings.db.damaged" taken and
  // has to go on to "-2".
  const std::string junk(200, 'x');
  // The header, and then the table behind a sound header.
  for (const auto& [offset, aside] : {std::pair{0, "settings.db.damaged"}, {1024, "settings.db.damaged-2"}}) {
    open().commit({{"coins", 7}});
    // An fstream opened in its default mode does not truncate, so 200 bytes change and the rest of
    // the file stays as the store left it.
    std::fstream(file).seekp(offset) << junk;

    EXPECT_CALL(log, warn(HasSubstr(aside)));
    {
      SqliteStore store = open();
      EXPECT_TRUE(store.load().empty());
      store.commit({{"fresh", true}});
    }
    EXPECT_EQ(open().load(), (SettingValues{{"fresh", true}}));
    std::string kept;
    // Reads from the damaged offset to the next newline byte, which may lie well behind the junk;
    // hence StartsWith and not equality.
    std::getline(std::ifstream(folder / aside).seekg(offset), kept);
    EXPECT_THAT(kept, testing::StartsWith(junk));
  }
}

TEST_F(SqliteStoreTest, ADamagedFileIsSetAsideAsItWasWithItsLogIfItHasOne) {
  SettingValues many;
  for (int key = 0; key < 300; ++key) many["key" + std::to_string(key)] = key;
  for (const bool killed : {true, false}) {
    SCOPED_TRACE(killed ? "after a kill" : "after the end of a sitting");
    fs::remove_all(folder);
    // This sitting ends in order, so the 300 values are in the file itself and no log is left from
    // it.
    open().commit(many);
    // A sitting that is killed leaves its log, which holds the page that it changed.
    if (const pid_t game = killed ? fork() : 1; game == 0) {
      SqliteStore store = open();
      store.commit({{"key0", 1}});
      _exit(0);
    }
    // Where there was no fork there is no child to wait for, and the call returns at once.
    wait(nullptr);
    // Damage to the last page, which the log does not hold.
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(-900, std::ios::end)
        << std::string(800, 'x');

    // Taken after the damage and before the store opens the file, so the comparison below also
    // catches a store that changes the log or the index while it finds out what is wrong.
    std::map<std::string, std::optional<std::string>> parts;
    for (const char* suffix : {"", "-wal", "-shm"}) parts[suffix] = contentsOf(file.string() + suffix);
    ASSERT_EQ(parts["-wal"].has_value(), killed);
    // The space after the name rules out a copy called "settings.db.damaged-2".
    EXPECT_CALL(log, warn(HasSubstr("settings.db.damaged ")));
    EXPECT_TRUE(open().load().empty());
    for (const auto& [suffix, bytes] : parts) {
      // A part that was missing before has to be missing beside the copy too, as nothing equals
      // nothing here. EXPECT_TRUE keeps the bytes of whole files out of a failure's message.
      EXPECT_TRUE(contentsOf(folder / ("settings.db.damaged" + suffix)) == bytes) << "settings.db" << suffix;
    }
  }
}

/// The file, its log, its index and a journal, as far as there are any.
using Parts = std::map<std::string, std::optional<std::string>>;

// Keyed by suffix and not by file name, so the parts of a file can be compared with those of its
// copy under another name. A missing part keeps its key with nothing in it, so that equal maps
// also mean that the same parts exist.
Parts partsOf(const fs::path& file) {
  Parts parts;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) parts[suffix] = contentsOf(file.string() + suffix);
  return parts;
}

/// Another program that leaves its log or journal behind, as a kill would.
void leaveWithLog(const fs::path& file, const char* sql) {
  // The connection is opened and used in the child alone, since SQLite does not allow one to be
  // carried over a fork.
  if (fork() == 0) {
    Database database(file, Database::Access::ReadWrite);
    database.execute(sql);
    _exit(0);  // Before the connection closes.
  }
  wait(nullptr);
}

/// Something in the store's place that the game did not write, or that was damaged after.
struct StrangeFile {
  const char* name;
  // The verdict that the store has to reach; it also decides the name of the copy, ".damaged" or
  // ".foreign".
  SetAside::Because because;
  // Called with the folder made and empty.
  std::function<void(const fs::path& file)> make;
};

TEST_F(SqliteStoreTest, AFileThatIsNotTheGamesOrIsDamagedIsSetAsideByteForByteSaidOnceAndTheGameStartsAfresh) {
  using enum SetAside::Because;
  const ScratchFolder elsewhere;
  const fs::path text = elsewhere.path() / "notes.txt";
  std::ofstream(text) << "a page of somebody's notes\n";
  // The sitting ends before the cut, so the 300 values are in the file and real rows are lost.
  // 5,000 bytes are no whole number of pages, as SQLite's page sizes are powers of two from 512
  // up, and 50 are less than its 100-byte header. The size is checked first, because resize_file
  // would lengthen a shorter file.
  const auto cutTo = [this](std::uintmax_t size) {
    return [this, size](const fs::path& at) {
      SettingValues many;
      for (int key = 0; key < 300; ++key) many["key" + std::to_string(key)] = key;
      open().commit(many);
      ASSERT_GT(fs::file_size(at), size);
      fs::resize_file(at, size);
    };
  };
  // The inner lambda keeps the pointer and not the text, so sql has to outlive it, as a string
  // literal does. The connection closes at the end of the statement, which leaves a finished file.
  const auto written = [](const char* sql) {
    return [sql](const fs::path& at) { Database(at, Database::Access::ReadWrite).execute(sql); };
  };
  const std::vector<StrangeFile> files{
      {"another program's database", NotTheGames,
       written("CREATE TABLE users (name, age); INSERT INTO users VALUES ('ann', 31), ('bo', 7);"
               "PRAGMA user_version = 7")},
      {"another program's database with its log", NotTheGames,
       [](const fs::path& at) {
         leaveWithLog(at, "PRAGMA journal_mode = WAL; CREATE TABLE users (name); INSERT INTO users VALUES ('ann')");
         ASSERT_TRUE(fs::exists(at.string() + "-wal"));
       }},
      {"another program's database in the middle of a transaction", NotTheGames,
       [&](const fs::path& at) {
         written("CREATE TABLE users (name); INSERT INTO users VALUES ('ann')")(at);
         // The transaction is neither committed nor rolled back when the child ends, so the
         // journal is needed to make sense of the database and has to move with it.
         leaveWithLog(at, "BEGIN; UPDATE users SET name = 'bo'");
         ASSERT_TRUE(fs::exists(at.string() + "-journal"));
       }},
      {"another program's database with a journal that SQLite would play back into it", NotTheGames,
       [&](const fs::path& at) {
         written("CREATE TABLE users (name); INSERT INTO users VALUES ('ann')")(at);
         // Unsynced, its journal is whole as soon as it is written, and so to be rolled back.
         leaveWithLog(at, "PRAGMA synchronous = OFF; BEGIN; UPDATE users SET name = 'bo'");
         // An ordinary connection that reads this file would roll the journal back and delete it.
         // The comparison of the parts below fails if the store lets that happen before it sets
         // the file aside.
         ASSERT_TRUE(fs::exists(at.string() + "-journal"));
       }},
      {"a settings table of other columns", NotTheGames,
       written(
           "CREATE TABLE settings (name, value); INSERT INTO settings VALUES ('coins', 5); PRAGMA user_version = 3")},
      {"the game's table in another program's file", NotTheGames,
       written(
           "CREATE TABLE settings (key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL);"
           "INSERT INTO settings VALUES ('coins', 'int', 5); PRAGMA user_version = 1; PRAGMA application_id = 1234")},
      {"an empty file", NotTheGames, [](const fs::path& at) { std::ofstream{at}; }},
      {"a link to nothing", NotTheGames, [&](const fs::path& at) { fs::create_symlink(text.string() + "~", at); }},
      {"a page of text", Damaged, [&](const fs::path& at) { fs::copy_file(text, at); }},
      {"a link to another file", Damaged, [&](const fs::path& at) { fs::create_symlink(text, at); }},
      {"the game's file cut to 5,000 bytes", Damaged, cutTo(5000)},
      {"the game's file cut to 1,024 bytes", Damaged, cutTo(1024)},
      {"the game's file cut to 50 bytes", Damaged, cutTo(50)},
  };
  for (const StrangeFile& strange : files) {
    SCOPED_TRACE(strange.name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    strange.make(file);
    const Parts before = partsOf(file);
    // Noted apart from the contents, since reading follows a link: for the link to nothing all the
    // parts are empty, and this flag is what shows that the link itself was moved.
    const bool link = fs::is_symlink(file);
    const std::optional<std::string> elsewhereBefore = contentsOf(text);
    const fs::path aside = folder / (strange.because == Damaged ? "settings.db.damaged" : "settings.db.foreign");

    EXPECT_CALL(log, warn(HasSubstr(aside.string() + " and the game starts afresh")));
    {
      SqliteStore store = open();
      EXPECT_TRUE(store.load().empty());
      EXPECT_THAT(store.takeSetAside(), testing::ElementsAre(SetAside{strange.because, aside.string()}));
      store.commit({{"fresh", true}});
      store.checkpoint();
      store.settle();
      // takeSetAside() hands over what it has and forgets it, and neither the commit nor the
      // checkpoint since may bring it back.
      EXPECT_THAT(store.takeSetAside(), testing::IsEmpty()) << "said once";
    }
    EXPECT_EQ(partsOf(aside), before);
    // Had the store written through the link, the notes would have changed here, and in the case
    // of the link to nothing a new file would stand at its target, which the next check rules out.
    EXPECT_EQ(contentsOf(text), elsewhereBefore);
    EXPECT_FALSE(fs::exists(text.string() + "~"));
    EXPECT_EQ(fs::is_symlink(aside), link);
    // A second start finds a file of the game's own. It may not warn, as the expectation above
    // allows one call.
    EXPECT_EQ(open().load(), (SettingValues{{"fresh", true}}));
    testing::Mock::VerifyAndClearExpectations(&log);
  }
}

TEST_F(SqliteStoreTest, AFileOfAnEarlierVersionOfTheGameKeepsItsProgressAndIsKnownAsTheGamesFromThenOn) {
  // As the game wrote it before its files said whose they were, with its last commits in the log.
  fs::create_directories(folder);
  // With automatic checkpoints put off to 50,000 pages and no orderly close, the rows stay in the
  // log, so the store has to read that too.
  leaveWithLog(file, R"(
    PRAGMA page_size = 1024;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA wal_autocheckpoint = 50000;
    CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL) WITHOUT ROWID;
    PRAGMA user_version = 1;
    REPLACE INTO settings VALUES ('coins', 'int', 580), ('speed', 'float', 1069547520), ('sound', 'bool', 1);
  )");
  ASSERT_TRUE(fs::exists(file.string() + "-wal"));
  // Floats are stored as the integer with the same bits: 1069547520 is 0x3FC00000, which is 1.5.
  const SettingValues progress{{"coins", 580}, {"speed", 1.5f}, {"sound", true}};
  EXPECT_EQ(open().load(), progress);
  // Known now by what it says, which no longer needs the version.
  Database(file, Database::Access::ReadWrite).execute("PRAGMA user_version = 0");
  EXPECT_EQ(open().load(), progress);
}

TEST_F(SqliteStoreTest, AFileOfANewerVersionOfTheGameIsReadAndNeverWritten) {
  const std::vector<std::pair<const char*, const char*>> newer{
      {"of a higher version", "PRAGMA user_version = 2"},
      {"with a column that this version lacks", "ALTER TABLE settings ADD COLUMN since INTEGER"},
      {"of a higher version, whose table this version does not know",
       "ALTER TABLE settings RENAME TO progress; PRAGMA user_version = 3"},
  };
  // Goes through a connection, so it also sees a version or a table that is still in a log, which
  // the raw bytes of the file would not show. The bytes are added by the callers to cover the
  // rows.
  const auto contents = [this] {
    Database reader(file, Database::Access::ReadWrite);
    Statement version = reader.prepare("PRAGMA user_version");
    std::string dump = fmt::format("version {}\n", version.step() ? version.integer(0).value_or(0) : -1);
    for (Statement rows = reader.prepare("SELECT sql FROM sqlite_schema"); rows.step();) dump += rows.text(0) + '\n';
    return dump;
  };
  for (const auto& [name, change] : newer) {
    SCOPED_TRACE(name);
    fs::remove_all(folder);
    open().commit({{"coins", 580}, {"sound", true}});
    Database(file, Database::Access::ReadWrite).execute(change);
    const std::string before = contents() + contentsOf(file).value();
    // Read off the end of the case's name, so renaming a case can change what is expected. The
    // third alone ends in "know": its table is called progress, and load() has to come back empty
    // there.
    const bool known = !std::string_view(name).ends_with("know");
    const SettingValues progress{{"coins", 580}, {"sound", true}};

    // One warning for each of the two sittings; the commit and the checkpoint inside a sitting add
    // none.
    EXPECT_CALL(log, warn(HasSubstr("is of a newer version of the game"))).Times(2);
    for (int sitting = 0; sitting < 2; ++sitting) {
      SqliteStore store = open();
      EXPECT_EQ(store.load(), known ? progress : SettingValues{});
      EXPECT_THAT(store.takeSetAside(), testing::IsEmpty());
      EXPECT_EQ(store.keeping(), Keeping::NoneIntoNewer);
      store.commit({{"coins", 581}});
      store.checkpoint();
      store.settle();
      EXPECT_EQ(store.keeping(), Keeping::NoneIntoNewer);
    }
    // The 581 committed in both sittings must be nowhere in the file, nor may the version or the
    // tables have changed.
    EXPECT_EQ(contents() + contentsOf(file).value(), before);
    testing::Mock::VerifyAndClearExpectations(&log);
  }
}

TEST_F(SqliteStoreTest, AnUnwritableFolderGivesOneWarning) {
  std::ofstream{folder} << "a file where the folder should be";
  // The start and both commits run into the same reason, and together they may warn once.
  EXPECT_CALL(log, warn(HasSubstr("cannot be saved")));
  SqliteStore store = open();
  store.commit({{"coins", 1}});
  store.commit({{"coins", 2}});
}

TEST_F(SqliteStoreTest, AFullDiskGivesOneWarningAndWhatItRefusedIsSavedLater) {
  EXPECT_CALL(log, warn(HasSubstr("cannot be saved")));
  EXPECT_CALL(log, warn(kSavedAgain));
  SqliteStore store = open();
  {
    const FullDisk full;
    store.commit({{"coins", 1}, {"skin", true}});
    store.commit({{"coins", 2}});
  }
  // The disk has room again, and this commit has to take along what was refused. "skin" was in the
  // first refused commit alone, while for "coins" the newest value, 3, replaces 1 and 2.
  store.commit({{"coins", 3}});
  EXPECT_EQ(open().load(), (SettingValues{{"coins", 3}, {"skin", true}}));
}

/// Polls for up to ten seconds.
bool eventually(const std::function<bool()>& holds) {
  // Asks before it looks at the clock or sleeps, so a condition that already holds costs no wait.
  for (const auto end = std::chrono::steady_clock::now() + 10s; !holds();) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

TEST_F(SqliteStoreTest, ThatProgressCannotBeSavedIsWarnedOfOnceForEachReasonAndWhenSavingGoesOnSaidSo) {
  SqliteStore store = open();
  const std::string cannot = "progress cannot be saved in " + file.string() + ": ";
  // Shuts out the text of the other reason, so that a warning about the lock cannot pass for one
  // about the disk.
  const auto full = testing::AllOf(HasSubstr(cannot), Not(HasSubstr("another program")));
  const testing::InSequence saidInTurn;
  // Five warnings in this order. There is no "again" between the first two, because the lock is
  // taken before the next commit gets a chance to save: the reason changes while the same progress
  // still waits. The fourth shows that a reason is told anew once saving has worked in between.
  EXPECT_CALL(log, warn(full));
  EXPECT_CALL(log, warn(HasSubstr(cannot + "another program holds it")));
  EXPECT_CALL(log, warn(kSavedAgain));
  EXPECT_CALL(log, warn(full));
  EXPECT_CALL(log, warn(kSavedAgain));
  {
    const FullDisk disk;
    store.commit({{"coins", 1}});
    store.commit({{"coins", 2}});
  }
  Database other(file, Database::Access::ReadWrite);
  other.execute("BEGIN EXCLUSIVE");
  store.commit({{"coins", 3}});
  // The commit returns without waiting for the lock, so the state has to be polled for.
  EXPECT_TRUE(eventually([&] { return store.keeping() == Keeping::NotAll; }));
  other.rollBack();
  EXPECT_TRUE(eventually([&] { return store.keeping() == Keeping::All; }));
  {
    const FullDisk disk;
    store.commit({{"coins", 4}});
  }
  store.commit({{"coins", 5}});
}

TEST_F(SqliteStoreTest, ProgressIsStillReadWhereNothingCanBeWritten) {
  open().commit({{"coins", 7}});
  EXPECT_CALL(log, warn(HasSubstr("cannot be saved")));
  const FullDisk full;
  EXPECT_EQ(open().load(), (SettingValues{{"coins", 7}}));
}

TEST_F(SqliteStoreTest, AFileThatCanBeNeitherReadNorWrittenIsSaidToBe) {
  // A directory in the file's place can be opened neither to read nor to write, which gives two
  // different warnings, and load() returns nothing instead of failing.
  fs::create_directories(file);
  EXPECT_CALL(log, warn(HasSubstr("cannot be saved")));
  EXPECT_CALL(log, warn(HasSubstr("the saved progress in " + file.string() + " cannot be read")));
  EXPECT_TRUE(open().load().empty());
}

TEST_F(SqliteStoreTest, ACheckpointThatCannotBringTheFileUpToDateSaysWhyOnce) {
  SqliteStore store = open();
  SettingValues many;
  for (int key = 0; key < 300; ++key) many["key" + std::to_string(key)] = key;
  // Committed while the disk still has room, so what fails below is the checkpoint and not the
  // saving, and the warning has to say so.
  store.commit(many);
  EXPECT_CALL(log, warn(HasSubstr(file.string() + " is not brought up to date")));
  {
    const FullDisk full;
    for (int round = 0; round < 2; ++round) {
      store.checkpoint();
      store.settle();
    }
  }
  store.checkpoint();
  store.settle();
  // The store is still open here, so it is the last checkpoint that must have brought the 300 rows
  // into the file, and not the store's end.
  Database copy(file, Database::Access::Snapshot);
  Statement read = copy.prepare("SELECT count(*) FROM settings");
  EXPECT_TRUE(read.step() && read.integer(0) == 300) << "once it can";
}

TEST_F(SqliteStoreTest, KeepsAllOnlyWhileNothingWaitsForTheDisk) {
  EXPECT_CALL(log, warn(HasSubstr("cannot be saved")));
  EXPECT_CALL(log, warn(kSavedAgain));
  SqliteStore store = open();
  store.commit({{"coins", 1}});
  EXPECT_EQ(store.keeping(), Keeping::All);
  {
    const FullDisk full;
    store.commit({{"coins", 2}, {"skin", true}});
    EXPECT_EQ(store.keeping(), Keeping::NotAll);
    store.checkpoint();
    // A checkpoint tries again what waits, and a try that fails must not count as saved.
    EXPECT_EQ(store.keeping(), Keeping::NotAll);
  }
  // Nothing new is committed: the next change of screen writes what waited.
  store.checkpoint();
  EXPECT_EQ(store.keeping(), Keeping::All);
  EXPECT_EQ(open().load(), (SettingValues{{"coins", 2}, {"skin", true}}));
}

TEST_F(SqliteStoreTest, AnotherProgramsLockHoldsUpNoCallAndWhatWaitsMeanwhileIsWrittenOnceItGoes) {
  // Far less than the lock's wait that a call would show.
  static constexpr auto kNoWait = 200ms;
  const auto noWait = [](const char* what, const std::function<void()>& call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    EXPECT_LT(std::chrono::steady_clock::now() - start, kNoWait) << what;
  };
  // Looks into the table past the store and leaves out the type column, so a bool comes back as an
  // int: "skin" is 1 here and true in what a store loads.
  const auto written = [this] {
    SettingValues values;
    Database reader(file, Database::Access::ReadWrite);
    for (Statement rows = reader.prepare("SELECT key, value FROM settings"); rows.step();) {
      values.emplace(rows.text(0), static_cast<int>(rows.integer(1).value_or(-1)));
    }
    return values;
  };
  open().commit({{"coins", 500}});
  Database other(file, Database::Access::ReadWrite);
  // In WAL mode this lock keeps out writers but not readers, which is why the store can still load
  // 500. The row "theirs" goes with the rollback and must not turn up in what is written.
  const auto lock = [&] { other.execute("BEGIN EXCLUSIVE; REPLACE INTO settings VALUES ('theirs', 'int', 1)"); };

  lock();
  std::optional<SqliteStore> store;
  noWait("the start", [&] { store.emplace(folder, log); });
  EXPECT_EQ(store->load(), (SettingValues{{"coins", 500}}));
  noWait("a commit", [&] { store->commit({{"coins", 501}, {"skin", true}}); });
  noWait("a checkpoint", [&] { store->checkpoint(); });
  noWait("a commit", [&] { store->commit({{"coins", 502}}); });
  // Two commits are waiting by now, but a lock counts as a failure to save only after it has
  // lasted a while.
  EXPECT_EQ(store->keeping(), Keeping::All) << "for a moment";
  const testing::InSequence saidInTurn;
  EXPECT_CALL(log, warn(HasSubstr("cannot be saved in " + file.string() + ": another program holds it")));
  EXPECT_CALL(log, warn(kSavedAgain));
  EXPECT_TRUE(eventually([&] { return store->keeping() == Keeping::NotAll; })) << "a lock that lasts";
  noWait("a commit", [&] { store->commit({{"coins", 503}}); });
  noWait("a checkpoint", [&] { store->checkpoint(); });
  other.rollBack();
  // With no call to the store.
  EXPECT_TRUE(eventually([&] { return store->keeping() == Keeping::All; }));
  // What waited was merged by key: of 501, 502 and 503 the last is written, and "skin" comes from
  // the first of the three commits.
  EXPECT_EQ(written(), (SettingValues{{"coins", 503}, {"skin", 1}}));

  // Once it writes, a lock holds up its commits alone.
  lock();
  noWait("a commit", [&] { store->commit({{"coins", 504}}); });
  noWait("a commit", [&] { store->commit({{"wins", 1}}); });
  EXPECT_EQ(store->keeping(), Keeping::All);
  other.rollBack();
  // "wins" is in the later of the two commits, so once it shows, the 504 of the earlier one must
  // be there too.
  EXPECT_TRUE(eventually([&] { return written().contains("wins"); }));
  EXPECT_EQ(written(), (SettingValues{{"coins", 504}, {"skin", 1}, {"wins", 1}}));
  // Ends the store before a new one reads the file, and with it the types that written() leaves
  // out.
  store.reset();
  EXPECT_EQ(open().load(), (SettingValues{{"coins", 504}, {"skin", true}, {"wins", 1}}));
}

/// What stops a store from writing at its start, until `lift` is called.
struct StartingFault {
  const char* name;
  std::function<void(const fs::path& folder)> make;
  std::function<void(const fs::path& folder)> lift;
};

TEST_F(SqliteStoreTest, AStoreThatCouldNotWriteAtItsStartWritesAllOnceItCan) {
  // The lambdas below hold this by reference: emplace() starts the full disk and reset() ends it,
  // so it has to outlive the list of faults.
  std::optional<FullDisk> full;
  const std::vector<StartingFault> faults{
      {"a file where the folder should be", [](const fs::path& at) { std::ofstream{at} << "not a folder"; },
       [](const fs::path& at) { fs::remove(at); }},
      {"a full disk", [&](const fs::path&) { full.emplace(); }, [&](const fs::path&) { full.reset(); }},
  };
  for (const StartingFault& fault : faults) {
    for (const bool checkpoint : {true, false}) {
      SCOPED_TRACE(fmt::format("{}, then {}", fault.name, checkpoint ? "a checkpoint" : "the end"));
      fs::remove_all(folder);
      EXPECT_CALL(log, warn(HasSubstr("cannot be saved")));
      EXPECT_CALL(log, warn(kSavedAgain));
      fault.make(folder);
      {
        SqliteStore store = open();
        store.commit({{"coins", 4}, {"skin", true}});
        store.checkpoint();
        store.settle();
        EXPECT_EQ(store.keeping(), Keeping::NotAll);

        fault.lift(folder);
        store.commit({{"coins", 5}});
        EXPECT_EQ(store.keeping(), Keeping::NotAll) << "a commit alone does not try the folder again";
        // Without the checkpoint it is the store's destructor, at the end of this block, that has
        // to make the file and write all. Both ways owe the one "again" warning and the same
        // contents: 5 from the last commit and "skin" from the one before.
        if (checkpoint) {
          store.checkpoint();
          store.settle();
          EXPECT_EQ(store.keeping(), Keeping::All);
        }
      }
      EXPECT_EQ(open().load(), (SettingValues{{"coins", 5}, {"skin", true}}));
      testing::Mock::VerifyAndClearExpectations(&log);
    }
  }
}

TEST_F(SqliteStoreTest, AStoreThatCouldNotWriteAtItsStartLeavesAloneAFileThatItDidNotStartFrom) {
  // Starts a store that can read but not write, lets it commit one more coin than it found, and
  // gives the disk back before `meanwhile` changes the file. The checkpoint could then write, and
  // has to hold back because the file is not the one that the store started from.
  const auto startFrom = [&](const std::function<void()>& meanwhile) {
    std::optional<FullDisk> full(std::in_place);
    SqliteStore store = open();
    const int coins = std::get<int>(store.load().at("coins"));
    store.commit({{"coins", coins + 1}});
    full.reset();
    meanwhile();
    store.checkpoint();
    store.settle();
    EXPECT_EQ(store.keeping(), Keeping::NotAll);
  };

  open().commit({{"coins", 500}});
  // Three times each, once for every call of startFrom; the stores opened in between may not warn.
  EXPECT_CALL(log, warn(HasSubstr("cannot be saved"))).Times(3);
  EXPECT_CALL(log, warn(HasSubstr("left as it is"))).Times(3);
  // Another game has written since.
  startFrom([&] { open().commit({{"coins", 600}}); });
  EXPECT_EQ(open().load(), (SettingValues{{"coins", 600}}));

  // A sitting that was killed left its last commit in the log, which a start that cannot write does not read.
  if (fork() == 0) {
    SqliteStore store = open();
    store.commit({{"coins", 700}});
    _exit(0);
  }
  wait(nullptr);
  ASSERT_TRUE(fs::exists(file.string() + "-wal"));
  // The store starts from the 600 in the file and has 601 waiting, while the log holds 700.
  // Nothing needs to happen meanwhile: the log alone makes the file another than the one it
  // started from.
  startFrom([] {});
  EXPECT_EQ(open().load(), (SettingValues{{"coins", 700}}));

  // A newer version of the game has taken the file up since, with the same progress.
  startFrom([&] { Database(file, Database::Access::ReadWrite).execute("PRAGMA user_version = 2"); });
  Database reader(file, Database::Access::ReadWrite);
  Statement version = reader.prepare("PRAGMA user_version");
  // The store started from 700 coins and the file still held 700, so comparing the progress alone
  // would have let it write. The version is what has to stop it, and it must still be 2.
  EXPECT_TRUE(version.step() && version.integer(0) == 2);
}

TEST_F(SqliteStoreTest, AStoreThatCouldNotWriteAtItsStartWritesNothingWhileTheFolderIsNotItsOwn) {
  std::ofstream{folder} << "not a folder";
  EXPECT_CALL(log, warn(HasSubstr("cannot be saved")));
  EXPECT_CALL(log, warn(kSavedAgain));
  bool ours = false;
  // The function is asked again at later tries, and not just at the start: it reads `ours` by
  // reference, so setting that to true below is enough to let the next checkpoint write.
  SqliteStore store(folder, log, [&] { return ours; });
  store.commit({{"coins", 4}});
  fs::remove(folder);
  store.checkpoint();
  store.settle();
  // The folder could be made by now, but the function still says no, so the progress goes on
  // waiting and no file appears. This adds no second warning.
  EXPECT_EQ(store.keeping(), Keeping::NotAll);
  EXPECT_FALSE(fs::exists(file));
  ours = true;
  store.checkpoint();
  store.settle();
  EXPECT_EQ(store.keeping(), Keeping::All);
  EXPECT_EQ(open().load(), (SettingValues{{"coins", 4}}));
}

}  // namespace
}  // namespace tessaly

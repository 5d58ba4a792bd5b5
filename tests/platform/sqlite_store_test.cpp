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

struct SqliteStoreTest : testing::Test {
  SqliteStore open() { return {folder, log}; }

  ScratchFolder temp;
  fs::path folder = temp.path() / "100% new? #1";
  fs::path file = folder / SqliteStore::kFileName;
  StrictLog log;
};

TEST_F(SqliteStoreTest, ValuesComeBackWithTheirTypes) {
  open().commit({{"coins", 1}, {"retyped", 1}, {"off", false}});
  open().commit({{"coins", std::numeric_limits<int>::min()}, {"retyped", 1.0f}, {"声音", true}});
  const SettingValues expected{
      {"coins", std::numeric_limits<int>::min()}, {"retyped", 1.0f}, {"off", false}, {"声音", true}};
  EXPECT_EQ(open().load(), expected);
}

TEST_F(SqliteStoreTest, FloatsComeBackBitForBit) {
  // 0.1, minus zero, the smallest, infinity, not a number.
  for (const std::uint32_t bits : {0x3DCCCCCDu, 0x80000000u, 0x00000001u, 0x7F800000u, 0xFFC01234u}) {
    open().commit({{"time", std::bit_cast<float>(bits)}});
    EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<float>(open().load().at("time"))), bits);
  }
}

TEST_F(SqliteStoreTest, RowsThatMakeNoSenseAreLeftOut) {
  open().commit({{"coins", 7}});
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
    if (write(report, &count, sizeof count) < 0) _exit(1);
  }
}

TEST_F(SqliteStoreTest, AKillLosesNoCommitAndKeepsNoHalf) {
  constexpr int kKeys = 300;  // Several pages.
  for (int round = 0; round < 20; ++round) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) commitForEver(open(), kKeys, reports[1]);
    close(reports[1]);

    int committed = 0;
    EXPECT_GT(read(reports[0], &committed, sizeof committed), 0);
    std::this_thread::sleep_for(std::chrono::microseconds(round * 370));
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    while (read(reports[0], &committed, sizeof committed) > 0) continue;
    close(reports[0]);

    const SettingValues kept = open().load();
    ASSERT_EQ(kept.size(), kKeys);
    EXPECT_GE(std::get<int>(kept.at("key0")), committed);
    EXPECT_THAT(kept, testing::Each(testing::Pair(testing::_, kept.at("key0"))));
  }
}

/// Nothing if there is no such file.
std::optional<std::string> contentsOf(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(stream), {});
}

TEST_F(SqliteStoreTest, ACheckpointBringsTheFileUpToDateWhileTheLogGoesOn) {
  const ScratchFolder copy;
  const fs::path copied = copy.path() / SqliteStore::kFileName;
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

TEST_F(SqliteStoreTest, ADamagedFileIsSetAsideAndTheGameStartsAfresh) {
  const std::string junk(200, 'x');
  // The header, and then the table behind a sound header.
  for (const auto& [offset, aside] : {std::pair{0, "settings.db.damaged"}, {1024, "settings.db.damaged-2"}}) {
    open().commit({{"coins", 7}});
    std::fstream(file).seekp(offset) << junk;

    EXPECT_CALL(log, warn(HasSubstr(aside)));
    {
      SqliteStore store = open();
      EXPECT_TRUE(store.load().empty());
      store.commit({{"fresh", true}});
    }
    EXPECT_EQ(open().load(), (SettingValues{{"fresh", true}}));
    std::string kept;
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
    open().commit(many);
    // A sitting that is killed leaves its log, which holds the page that it changed.
    if (const pid_t game = killed ? fork() : 1; game == 0) {
      SqliteStore store = open();
      store.commit({{"key0", 1}});
      _exit(0);
    }
    wait(nullptr);
    // Damage to the last page, which the log does not hold.
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(-900, std::ios::end)
        << std::string(800, 'x');

    std::map<std::string, std::optional<std::string>> parts;
    for (const char* suffix : {"", "-wal", "-shm"}) parts[suffix] = contentsOf(file.string() + suffix);
    ASSERT_EQ(parts["-wal"].has_value(), killed);
    EXPECT_CALL(log, warn(HasSubstr("settings.db.damaged ")));
    EXPECT_TRUE(open().load().empty());
    for (const auto& [suffix, bytes] : parts) {
      EXPECT_TRUE(contentsOf(folder / ("settings.db.damaged" + suffix)) == bytes) << "settings.db" << suffix;
    }
  }
}

TEST_F(SqliteStoreTest, AnUnwritableFolderGivesOneWarning) {
  std::ofstream{folder} << "a file where the folder should be";
  EXPECT_CALL(log, warn(HasSubstr("cannot be saved")));
  SqliteStore store = open();
  store.commit({{"coins", 1}});
  store.commit({{"coins", 2}});
}

TEST_F(SqliteStoreTest, AFullDiskGivesOneWarningAndWhatItRefusedIsSavedLater) {
  EXPECT_CALL(log, warn(HasSubstr("cannot be saved")));
  SqliteStore store = open();
  {
    const FullDisk full;
    store.commit({{"coins", 1}, {"skin", true}});
    store.commit({{"coins", 2}});
  }
  store.commit({{"coins", 3}});
  EXPECT_EQ(open().load(), (SettingValues{{"coins", 3}, {"skin", true}}));
}

TEST_F(SqliteStoreTest, ProgressIsStillReadWhereNothingCanBeWritten) {
  open().commit({{"coins", 7}});
  EXPECT_CALL(log, warn(HasSubstr("cannot be saved")));
  const FullDisk full;
  EXPECT_EQ(open().load(), (SettingValues{{"coins", 7}}));
}

TEST_F(SqliteStoreTest, KeepsAllOnlyWhileNothingWaitsForTheDisk) {
  EXPECT_CALL(log, warn(HasSubstr("cannot be saved")));
  SqliteStore store = open();
  store.commit({{"coins", 1}});
  EXPECT_TRUE(store.keeps());
  {
    const FullDisk full;
    store.commit({{"coins", 2}, {"skin", true}});
    EXPECT_FALSE(store.keeps());
    store.checkpoint();
    EXPECT_FALSE(store.keeps());
  }
  // Nothing new is committed: the next change of screen writes what waited.
  store.checkpoint();
  EXPECT_TRUE(store.keeps());
  EXPECT_EQ(open().load(), (SettingValues{{"coins", 2}, {"skin", true}}));
}

/// What stops a store from writing at its start, until `lift` is called.
struct StartingFault {
  const char* name;
  std::function<void(const fs::path& folder)> make;
  std::function<void(const fs::path& folder)> lift;
};

TEST_F(SqliteStoreTest, AStoreThatCouldNotWriteAtItsStartWritesAllOnceItCan) {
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
      fault.make(folder);
      {
        SqliteStore store = open();
        store.commit({{"coins", 4}, {"skin", true}});
        store.checkpoint();
        EXPECT_FALSE(store.keeps());

        fault.lift(folder);
        store.commit({{"coins", 5}});
        EXPECT_FALSE(store.keeps()) << "a commit alone does not try the folder again";
        if (checkpoint) {
          store.checkpoint();
          EXPECT_TRUE(store.keeps());
        }
      }
      EXPECT_EQ(open().load(), (SettingValues{{"coins", 5}, {"skin", true}}));
      testing::Mock::VerifyAndClearExpectations(&log);
    }
  }
}

TEST_F(SqliteStoreTest, AStoreThatCouldNotWriteAtItsStartLeavesAloneAFileThatItDidNotStartFrom) {
  const auto startFrom = [&](const std::function<void()>& meanwhile) {
    std::optional<FullDisk> full(std::in_place);
    SqliteStore store = open();
    const int coins = std::get<int>(store.load().at("coins"));
    store.commit({{"coins", coins + 1}});
    full.reset();
    meanwhile();
    store.checkpoint();
    EXPECT_FALSE(store.keeps());
  };

  open().commit({{"coins", 500}});
  EXPECT_CALL(log, warn(HasSubstr("cannot be saved"))).Times(2);
  EXPECT_CALL(log, warn(HasSubstr("left as it is"))).Times(2);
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
  startFrom([] {});
  EXPECT_EQ(open().load(), (SettingValues{{"coins", 700}}));
}

TEST_F(SqliteStoreTest, AStoreThatCouldNotWriteAtItsStartWritesNothingWhileTheFolderIsNotItsOwn) {
  std::ofstream{folder} << "not a folder";
  EXPECT_CALL(log, warn(HasSubstr("cannot be saved")));
  bool ours = false;
  SqliteStore store(folder, log, [&] { return ours; });
  store.commit({{"coins", 4}});
  fs::remove(folder);
  store.checkpoint();
  EXPECT_FALSE(store.keeps());
  EXPECT_FALSE(fs::exists(file));
  ours = true;
  store.checkpoint();
  EXPECT_TRUE(store.keeps());
  EXPECT_EQ(open().load(), (SettingValues{{"coins", 4}}));
}

}  // namespace
}  // namespace tessaly

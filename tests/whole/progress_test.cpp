// What of the player's progress a copy of the data folder keeps.
#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "drive/game.h"
#include "engine/scene/director.h"
#include "platform/desktop/stderr_log.h"
#include "platform/headless/scratch_folder.h"
#include "platform/sqlite/sqlite_store.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

TEST(Progress, ACopyOfTheSettingsFileAloneIsAtMostOneScreenBehind) {
  const ScratchFolder data, copy;
  Game game({}, {.dataFolder = data.path()});
  game.open(ScreenId::Menu);
  game.set("coins", 7);
  game.context().director.replace(ScreenId::Shop);
  game.tick();

  // The file catches up in the background.
  StderrLog log;
  std::optional<SettingValue> kept;
  for (const auto end = std::chrono::steady_clock::now() + 10s; !kept && std::chrono::steady_clock::now() < end;) {
    std::this_thread::sleep_for(10ms);
    fs::copy_file(data.path() / SqliteStore::kFileName, copy.path() / SqliteStore::kFileName,
                  fs::copy_options::overwrite_existing);
    const SettingValues values = SqliteStore(copy.path(), log).load();
    if (const auto found = values.find("coins"); found != values.end()) kept = found->second;
  }
  EXPECT_EQ(kept, SettingValue(7));
}

}  // namespace
}  // namespace tessaly

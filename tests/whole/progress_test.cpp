// What of the player's progress a copy of the data folder keeps.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ranges>
#include <thread>

#include "drive/game.h"
#include "engine/nodes/notice.h"
#include "engine/scene/director.h"
#include "platform/desktop/stderr_log.h"
#include "platform/headless/scratch_folder.h"
#include "platform/mock_log.h"
#include "platform/sqlite/database.h"
#include "platform/sqlite/sqlite_store.h"
#include "support/full_disk.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Not;

// Only the settings file itself is copied. Whatever SQLite may still hold in files beside it does
// not count, so the coins have to reach the main file after the change of screen.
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
  // Tries for up to ten seconds and stops at the first copy that has the coins. A copy taken too
  // early lacks them and is overwritten by the next.
  for (const auto end = std::chrono::steady_clock::now() + 10s; !kept && std::chrono::steady_clock::now() < end;) {
    std::this_thread::sleep_for(10ms);
    fs::copy_file(data.path() / SqliteStore::kFileName, copy.path() / SqliteStore::kFileName,
                  fs::copy_options::overwrite_existing);
    // The store is a temporary and closes its file at the end of this statement, before the next
    // round copies over it.
    const SettingValues values = SqliteStore(copy.path(), log).load();
    if (const auto found = values.find("coins"); found != values.end()) kept = found->second;
  }
  EXPECT_EQ(kept, SettingValue(7));
}

/// The text of the notice that progress cannot be saved in `folder`.
std::string cannotBeSaved(Language language, const fs::path& folder) {
  return std::string(Text{"Progress cannot be saved in", "进度无法保存到"}.in(language)) + '\n' + folder.string();
}

/// The text of the notice that progress is saved again, once it can be.
std::string savedAgain(Language language, const fs::path& folder) {
  return std::string(Text{"Progress is saved again in", "进度已恢复保存到"}.in(language)) + '\n' + folder.string();
}

/// What lies over the screens, as the player sees it.
std::vector<NodeView> overlay(const Game& game) {
  // The overlay's own root, the node without a parent, is dropped along with what is off the
  // screen. The `parent` numbers still refer to the tree before that and no longer match places in
  // the result.
  std::vector<NodeView> views = viewTree(game.context().director.overlay());
  std::erase_if(views, [](const NodeView& view) { return view.parent < 0 || !view.isOnScreen(); });
  return views;
}

// Two opposite corners are enough, as both rectangles are parallel to the axes.
bool within(const Rect& inner, const Rect& outer) {
  return outer.contains(inner.origin) && outer.contains({inner.right(), inner.top()});
}

// SQLite answers this check with a single row, "ok", if it finds nothing wrong, and otherwise with
// descriptions of the damage.
bool isWhole(const fs::path& folder) {
  Database database(folder / SqliteStore::kFileName, Database::Access::Snapshot);
  Statement check = database.prepare("PRAGMA integrity_check");
  return check.step() && check.text(0) == "ok";
}

// Buys on a full disk, then again once there is room, and finally reads the file. The 580 coins
// pay for exactly one skin and one background, so a balance of 0 in the file shows that both
// purchases got there.
TEST(Progress, WhatADiskTooFullTakesIsSaidOnceInThePlayersLanguageOverThePlayAndKeptOnceThereIsRoom) {
  for (const Language language : {Language::English, Language::Chinese}) {
    SCOPED_TRACE(static_cast<int>(language));
    const ScratchFolder data;
    // A short-lived game puts the coins into the file and is gone before the next one opens it.
    Game({{"coins", 580}}, {.dataFolder = data.path()}).tick();
    {
      Game game({}, {.language = language, .dataFolder = data.path()});
      game.open(ScreenId::Shop);
      game.wait(2.1s);
      EXPECT_THAT(game.events().notices, IsEmpty());
      EXPECT_THAT(overlay(game), IsEmpty());
      {
        // The limit holds for the whole process and ends with this block, so everything that has
        // to fail on the full disk stays inside it.
        const FullDisk full;
        // The purchase counts in the running game although its commit fails. The second press
        // below chooses the skin, again without reaching the file.
        game.press("tileSkin_s3.png");
        game.tick();
        EXPECT_THAT(game.events().notices, ElementsAre(cannotBeSaved(language, data.path())));
        game.wait(0.5s);
        EXPECT_THAT(overlay(game),
                    Contains(Field(&NodeView::text, std::optional(cannotBeSaved(language, data.path())))));
        // It holds up nothing, and says it once.
        game.press("tileSkin_s3.png");
        game.context().director.replace(ScreenId::Menu);
        game.wait(1s);
        game.context().director.replace(ScreenId::Shop);
        game.wait(2.1s);
        // The choice and two changes of screen have gone by since the first notice, and none of
        // them may bring another.
        EXPECT_THAT(game.events().notices, IsEmpty());
      }
      // The next commit is kept, and the notice gives way to one that says so.
      game.press("scene_s2.png");
      // The commit of this tick also has to carry what failed before: the file is expected to hold
      // the skin bought and chosen on the full disk along with the new background.
      game.tick();
      EXPECT_EQ(game.stored<int>("coins"), 0);
      EXPECT_THAT(game.events().notices, ElementsAre(savedAgain(language, data.path())));
      game.wait(0.5s);
      EXPECT_THAT(overlay(game),
                  AllOf(Contains(Field(&NodeView::text, std::optional(savedAgain(language, data.path())))),
                        Not(Contains(Field(&NodeView::text, std::optional(cannotBeSaved(language, data.path())))))));
      // Half a second of the notice's time has already passed, so this wait outlasts it.
      game.wait(Notice::kLasts);
      EXPECT_THAT(overlay(game), IsEmpty());
      EXPECT_THAT(game.events().notices, IsEmpty());
    }
    StrictLog log;
    // The game has ended with its block, so this reads what the file keeps and not what a running
    // game remembers.
    const SettingValues kept = SqliteStore(data.path(), log).load();
    for (const auto& [key, value] :
         SettingValues{{"coins", 0}, {"unlocked3", true}, {"tileNum", 3}, {"sceneUnlocked2", true}}) {
      EXPECT_EQ(kept.at(key), value) << key;
    }
    EXPECT_TRUE(isWhole(data.path()));
  }
}

/// A folder `length` characters long and `depth` deep under `under`, which ends in "tessaly".
fs::path deepFolder(const fs::path& under, std::size_t length, int depth) {
  fs::path folder = under;
  // The length of one level with its slash. For 774 characters, a depth of 30 and an `under` of
  // 40, it is (774 - 40 - 8) / 29 = 25. The depth must be at least 2, and the length must leave
  // each level more than its slash and its name, or the unsigned arithmetic wraps around.
  const std::size_t each = (length - under.string().size() - std::string_view("/tessaly").size()) / (depth - 1);
  for (int level = 1; level < depth; ++level) {
    const std::string name = fmt::format("folder-{:02}-", level);
    // "folder-01-" has 10 characters, so with 25 for a level 14 letters are added, and the slash
    // makes it full. The letter changes from level to level.
    folder /= name + std::string(each - 1 - name.size(), 'a' + level % 26);
  }
  folder /= "tessaly";
  // Makes up for what the division dropped. In the same example 40 + 29 × 25 + 8 is 773, so one
  // "s" is added.
  folder += std::string(length - folder.string().size(), 's');
  return folder;
}

// Runs a short and a very long path in both languages, because the notice has to break the one
// into lines and shorten the other.
TEST(Progress, AGameWhoseFolderCannotBeMadeSaysSoInANoticeThatFitsTheWindowAndPlaysOn) {
  for (const Language language : {Language::English, Language::Chinese}) {
    for (const bool deep : {false, true}) {
      SCOPED_TRACE(fmt::format("language {}, {}", static_cast<int>(language), deep ? "deep" : "short"));
      const ScratchFolder temp;
      // With a file called "home", no folder can be made below it, whatever rights the user has.
      std::ofstream(temp.path() / "home") << "a file where a folder should be";
      const fs::path folder = deep ? deepFolder(temp.path() / "home", 774, 30)
                                   : temp.path() / "home/somebody/.local/share/games-and-all-that-they-keep/tessaly";
      if (deep) {
        ASSERT_EQ(folder.string().size(), 774);
      }
      Game game({}, {.language = language, .dataFolder = folder});
      game.launch();
      game.tick();
      EXPECT_THAT(game.events().notices, ElementsAre(cannotBeSaved(language, folder)));
      game.wait(0.5s);

      const std::vector<NodeView> notice = overlay(game);
      // The nodes come in drawing order, and the indices below rely on it: the notice first, then
      // its strip, then its text.
      ASSERT_EQ(notice.size(), 3) << "the notice, its strip and its text";
      const Rect strip = notice[1].box;
      const NodeView text = notice[2];
      EXPECT_TRUE(within(strip, {{20, 20}, {kWidth - 40, kHeight - 40}})) << strip.origin.y;
      EXPECT_TRUE(within(text.box, strip));
      EXPECT_GT(strip.top(), kHeight - 60) << "along the top";
      std::vector<std::string> lines;
      for (const auto line : std::views::split(*text.text, '\n')) lines.emplace_back(line.begin(), line.end());
      ASSERT_GE(lines.size(), 3) << *text.text;
      // Undoes the line breaks. The first line is the sentence and keeps its break; the others are
      // pieces of the path and are put together with nothing between them, which gives back the
      // text as it was before wrapping.
      std::string joined = lines[0] + '\n';
      for (std::size_t i = 1; i < lines.size(); ++i) joined += lines[i];
      if (deep) {
        // The middle of the path gives way, and both its ends stay.
        const std::string whole = cannotBeSaved(language, folder);
        // The ellipsis takes several bytes in UTF-8, so its size is asked for below and not
        // counted as one character.
        const std::size_t cut = joined.find("…");
        ASSERT_NE(cut, std::string::npos) << joined;
        EXPECT_TRUE(whole.starts_with(joined.substr(0, cut))) << joined;
        EXPECT_TRUE(whole.ends_with(joined.substr(cut + std::string_view("…").size()))) << joined;
        // Keeps the cut from falling so early that little more than the sentence remains.
        EXPECT_GT(cut, whole.size() / 4) << joined;
        EXPECT_LT(joined.size(), whole.size());
      } else {
        EXPECT_EQ(joined, cannotBeSaved(language, folder));
        // Each line of the path but the last has to end at a slash, so no folder's name is broken
        // in two.
        for (std::size_t i = 1; i + 1 < lines.size(); ++i) EXPECT_TRUE(lines[i].ends_with('/')) << *text.text;
      }

      // The game can still be used without a folder: the shop opens, and the notice does not come
      // again.
      game.wait(2s);
      game.press(Text{"button_extra.png", "button_extraCN.png"}.in(language));
      game.wait(2s);
      EXPECT_EQ(game.screen(), ScreenId::Shop);
      EXPECT_THAT(game.events().notices, IsEmpty());
    }
  }
}

/// The words of a text however the notice breaks its lines.
std::string words(std::string_view text) {
  // A line break may stand where the text had a space, so both are removed: "file as" and
  // "file\nas" become the same "fileas".
  std::string joined(text);
  std::erase_if(joined, [](char c) { return c == ' ' || c == '\n'; });
  return joined;
}

// Compares whole texts, both without spaces and breaks. A path shortened with an ellipsis would
// not match.
bool showsNotice(const Game& game, std::string_view text) {
  return std::ranges::any_of(overlay(game),
                             [&](const NodeView& view) { return view.text && words(*view.text) == words(text); });
}

/// Starts the game as the program does, which says `notice` at once and shows it, and plays on into the shop.
void launchSayingIntoTheShop(Game& game, Language language, const std::string& notice) {
  game.launch();
  game.tick();
  EXPECT_THAT(game.events().notices, ElementsAre(notice));
  game.wait(0.5s);
  EXPECT_TRUE(showsNotice(game, notice)) << notice;
  game.wait(2s);
  game.press(Text{"button_extra.png", "button_extraCN.png"}.in(language));
  game.wait(2s);
  EXPECT_EQ(game.screen(), ScreenId::Shop);
}

// Two rounds on one file. The first finds it cut short and the second finds another program's mark
// in it, and each must start afresh and name the place where the old file went.
TEST(Progress, AFileThatIsSetAsideIsSaidOnceInThePlayersLanguageWithWhereItIsKept) {
  const Text damaged{"The saved progress is damaged. The game starts afresh and keeps the old file as",
                     "存档已损坏，游戏重新开始。\n旧文件保留为"};
  const Text notTheGames{"The file of saved progress is not the game's. The game starts afresh and keeps that file as",
                         "存档不是本游戏的，重新开始。\n该文件保留为"};
  for (const Language language : {Language::English, Language::Chinese}) {
    SCOPED_TRACE(static_cast<int>(language));
    const ScratchFolder data;
    const fs::path file = data.path() / SqliteStore::kFileName;
    Game({{"coins", 580}}, {.dataFolder = data.path()}).tick();
    // The database's header fits into what is left, but the file ends before the content that the
    // header speaks of.
    fs::resize_file(file, 1024);
    // The order matters. The file is already cut short for the first round, and the end of that
    // round marks the fresh file as foreign for the second.
    for (const auto& [said, suffix] : {std::pair{damaged, ".damaged"}, {notTheGames, ".foreign"}}) {
      const std::string expected = std::string(said.in(language)) + '\n' + file.string() + suffix;
      Game game({}, {.language = language, .dataFolder = data.path()});
      launchSayingIntoTheShop(game, language, expected);
      // Empty and not 0: the 580 coins of the old file are not taken over.
      EXPECT_EQ(game.stored<int>("coins"), std::nullopt) << "afresh";
      EXPECT_THAT(game.events().notices, IsEmpty());
      // Another program's, for the next round.
      Database(file, Database::Access::ReadWrite).execute("PRAGMA application_id = 7");
    }
  }
}

// The progress is read and played on in memory, while the file has to stay exactly as the newer
// version left it.
TEST(Progress, TheFileOfANewerVersionIsPlayedAndSaidOnceToBeLeftAsItIs) {
  const Text newer{"Progress is not saved: a newer version of the game keeps its own in",
                   "进度不会保存：较新版本的游戏把进度保存在"};
  for (const Language language : {Language::English, Language::Chinese}) {
    SCOPED_TRACE(static_cast<int>(language));
    const ScratchFolder data;
    const fs::path file = data.path() / SqliteStore::kFileName;
    Game({{"coins", 580}}, {.dataFolder = data.path()}).tick();
    // Stands in for a newer version: a column that this game does not know and a higher schema
    // number.
    Database(file, Database::Access::ReadWrite)
        .execute("ALTER TABLE settings ADD COLUMN since INTEGER; PRAGMA user_version = 2");
    const std::string expected = std::string(newer.in(language)) + '\n' + data.path().string();
    {
      Game game({}, {.language = language, .dataFolder = data.path()});
      launchSayingIntoTheShop(game, language, expected);
      EXPECT_EQ(game.stored<int>("coins"), 580);
      game.press("tileSkin_s3.png");
      game.tick();
      EXPECT_EQ(game.stored<bool>("unlocked3"), true) << "played on";
      game.wait(1s);
      EXPECT_THAT(game.events().notices, IsEmpty());
    }
    // Opened after the game has ended, so anything it wrote on its way out would show as well.
    Database reader(file, Database::Access::ReadWrite);
    Statement rows = reader.prepare("SELECT key, value FROM settings");
    ASSERT_TRUE(rows.step());
    // The one row still holds the old 580 coins, so neither the price nor the unlocked skin was
    // written.
    EXPECT_EQ(rows.text(0), "coins");
    EXPECT_EQ(rows.integer(1), 580);
    EXPECT_FALSE(rows.step()) << "nothing written";
    Statement version = reader.prepare("PRAGMA user_version");
    EXPECT_TRUE(version.step() && version.integer(0) == 2);
  }
}

// A second connection locks the file twice: first while the game plays on, then while it ends. No
// single tick, nor the end, may wait for the lock, and what was bought under the first lock must
// be in the file once it goes.
TEST(Progress, AnotherProgramsLockHoldsUpNoTickNorTheEndAndWhatWaitsMeanwhileIsKeptOnceItGoes) {
  const ScratchFolder data;
  const fs::path file = data.path() / SqliteStore::kFileName;
  Game({{"coins", 580}}, {.dataFolder = data.path()}).tick();
  Database other(file, Database::Access::ReadWrite);
  // The transaction stays open until rollBack(), which also takes the row back.
  other.execute("BEGIN EXCLUSIVE; REPLACE INTO settings VALUES ('theirs', 'int', 1)");
  // A wait for the lock would take seconds.
  constexpr Seconds kNoWait = 0.5s;

  // An optional, so that reset() can end the game at a chosen moment and the end can be timed.
  std::optional<Game> game(std::in_place, SettingValues{}, GameOptions{.dataFolder = data.path()});
  Seconds longest{};
  // Plays tick by tick and keeps the longest busy time of a single one. `longest` runs on through
  // all the calls, so its last check covers the second lock too.
  const auto play = [&](Seconds time) {
    for (std::int64_t tick = 0; tick < ticksIn(time); ++tick) {
      const Seconds before = game->busyTime();
      game->tick();
      longest = std::max(longest, game->busyTime() - before);
    }
  };
  game->launch();
  play(2.5s);
  EXPECT_EQ(game->stored<int>("coins"), 580);
  game->press("button_extra.png");
  play(2.1s);
  EXPECT_EQ(game->screen(), ScreenId::Shop);
  game->press("tileSkin_s3.png");  // Bought,
  play(0.5s);
  game->press("tileSkin_s3.png");  // and chosen.
  play(0.5s);
  EXPECT_EQ(game->stored<int>("tileNum"), 3);
  game->tap({kWidth / 2, 40});
  play(1s);
  EXPECT_EQ(game->screen(), ScreenId::Menu);
  EXPECT_LT(longest, kNoWait) << "the longest tick";

  // A lock that lasts is said as a full disk is, once.
  std::this_thread::sleep_for(SqliteStore::kPatience);
  play(0.5s);
  EXPECT_THAT(game->events().notices, ElementsAre(cannotBeSaved(Language::English, data.path())));
  other.rollBack();
  // Opens the file anew for each look and closes it again, so it sees only what has been
  // committed.
  const auto bought = [&] {
    Database reader(file, Database::Access::ReadWrite);
    Statement read = reader.prepare("SELECT value FROM settings WHERE key = 'tileNum'");
    return read.step() && read.integer(0) == 3;
  };
  // No tick is played in this loop, so the write has to come without the game's help as soon as
  // the lock is gone.
  for (const auto end = std::chrono::steady_clock::now() + 10s; !bought() && std::chrono::steady_clock::now() < end;) {
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_TRUE(bought()) << "with no tick";
  // The file is already up to date, but the notice about it needs ticks to be said and shown.
  play(0.5s);
  EXPECT_THAT(game->events().notices, ElementsAre(savedAgain(Language::English, data.path())));
  EXPECT_FALSE(showsNotice(*game, cannotBeSaved(Language::English, data.path()))) << "taken back";

  // Nor does the end, whatever it cannot write.
  other.execute("BEGIN EXCLUSIVE; REPLACE INTO settings VALUES ('theirs', 'int', 2)");
  game->press("button_extra.png");
  play(1s);
  const auto start = std::chrono::steady_clock::now();
  // Ends the game while the lock still holds, which must take less than half a second even if
  // something is left to write.
  game.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, kNoWait) << "the end";
  EXPECT_LT(longest, kNoWait) << "the longest tick";
  other.rollBack();

  StrictLog log;
  // Asks only for what was bought and chosen under the first lock, since the second one was never
  // lifted while the game ran.
  const SettingValues kept = SqliteStore(data.path(), log).load();
  for (const auto& [key, value] : SettingValues{{"unlocked3", true}, {"tileNum", 3}}) {
    EXPECT_EQ(kept.at(key), value) << key;
  }
  EXPECT_TRUE(isWhole(data.path()));
}

}  // namespace
}  // namespace tessaly

/*
 * Drives a Game through runCommand, one text line in and one JSON text out, and checks the answers
 * as strings. Some tests build the scene directly through the game's context first, then read it
 * back with "tree". State lives in the Game between commands, so the order of the calls within a
 * test matters.
 */
#include "drive/commands.h"

#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include "engine/nodes/label.h"
#include "engine/nodes/polygon.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/director.h"
#include "platform/headless/scratch_folder.h"

namespace tessaly {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

TEST(Driver, TheLogoHandsOverToTheMenuAfterAFifthOfASecond) {
  Game game({{"GAME_EXTENSION_NUMBER", 1}});
  EXPECT_EQ(runCommand(game, "launch"), "{}");
  EXPECT_EQ(runCommand(game, "get GAME_EXTENSION_NUMBER"), R"({"value":0})");
  EXPECT_EQ(
      runCommand(game, "events"),
      R"({"sounds":[],"soundChanges":[],"host":[["hideAds"]],"messages":[],"notices":[],"missing":[],"quit":false})");
  // Eleven ticks still show the logo and the twelfth brings the menu: 12 ticks at 60 a second make
  // 0.2 s.
  runCommand(game, "tick 11");
  EXPECT_THAT(runCommand(game, "tree"), HasSubstr(R"("picture":"logoip5.png")"));
  runCommand(game, "tick 1");
  EXPECT_THAT(runCommand(game, "tree"), StartsWith(R"({"screen":"StartLayer","nodes":[{"parent":-1,"kind":"scene")"));
}

TEST(Driver, ValuesKeepTheirTypesInTheDataFolder) {
  const ScratchFolder folder;
  const std::vector<std::string> values{"true", "12", "0.1", "3.0"};
  {
    // The inner scope destroys this game before the next one opens the same folder, which a living
    // game would keep locked. The values read back below therefore come from the folder, and "3.0"
    // must not return as 3.
    Game game({}, {.dataFolder = folder.path()});
    for (const std::string& value : values) runCommand(game, "set key" + value + " " + value);
  }
  Game game({}, {.dataFolder = folder.path()});
  for (const std::string& value : values) EXPECT_EQ(runCommand(game, "get key" + value), R"({"value":)" + value + "}");
  EXPECT_EQ(runCommand(game, "get other"), R"({"value":null})");
}

TEST(Driver, TheTreeShowsThePolygonsCornersAndThePartOfAPictureThatIsShown) {
  Game game;
  game.open(ScreenId::Logo);
  Scene& scene = *game.context().director.scene();
  // Corners are given relative to the node but reported with its position added: {100, 0} at {10,
  // 20} becomes [110, 20].
  scene.add<Polygon>({.at = Vec2{10, 20}, .name = "panel"}, std::vector<Vec2>{{0, 0}, {100, 0}, {0, 50}}, Rgba{kRed});
  scene.add<Sprite>({}, "numBgCandle2.png").showPart({{20, 0}, {30, 44}});
  const std::string tree = runCommand(game, "tree");
  EXPECT_THAT(tree, HasSubstr(R"("kind":"polygon")"));
  EXPECT_THAT(tree, HasSubstr(R"("corners":[[10.0,20.0],[110.0,20.0],[10.0,70.0]],"name":"panel")"));
  EXPECT_THAT(tree, HasSubstr(R"("picture":"numBgCandle2.png","part":[20.0,0.0,30.0,44.0])"));
}

TEST(Driver, ADataFolderHasOnePlayerAndNoFolderNeedsNoLock) {
  const ScratchFolder folder;
  // Has to stay alive through the next line, as its hold on the folder is what makes the second
  // constructor throw.
  const Game playing({}, {.dataFolder = folder.path()});
  EXPECT_THROW(Game({}, {.dataFolder = folder.path()}), std::runtime_error);
  const Game withoutFolder;
  const Game another;
}

TEST(Driver, AnswersInValidJsonWhateverTheTextsHold) {
  Game game;
  game.open(ScreenId::Menu);
  // Holds a stray continuation byte and a three-byte UTF-8 sequence cut after two bytes. Each of
  // the three bad bytes becomes its own U+FFFD.
  game.context().director.scene()->add<Label>({}, "\x80 \"a\xE5\xA4\\\n", Font{"arial", 20});
  const std::string tree = runCommand(game, "tree");
  rapidjson::Document parsed;
  // Without this flag RapidJSON would accept malformed UTF-8 inside strings.
  parsed.Parse<rapidjson::kParseValidateEncodingFlag>(tree.c_str());
  ASSERT_FALSE(parsed.HasParseError()) << tree;
  EXPECT_THAT(tree, HasSubstr("\"text\":\"\xEF\xBF\xBD \\\"a\xEF\xBF\xBD\xEF\xBF\xBD\\\\\\n\""));
}

TEST(Driver, BadCommandsAreAnsweredWithAnError) {
  Game game;
  // 99999999999 does not fit in 32 bits.
  for (const char* line :
       {"", "dance", "open Mode0", "tick", "tick -1", "tick 1 2", "tap 1 x", "tap nan 1", "down 0 1", "wheel 1 2 3",
        "set k maybe", "set k 99999999999", "video soon", "shot /no/such/folder/a.png"}) {
    EXPECT_THAT(runCommand(game, line), StartsWith(R"({"error":)")) << line;
  }
}

}  // namespace
}  // namespace tessaly

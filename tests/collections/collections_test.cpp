// The mixes and the Halloween modes: built modes with parts laid over them, in another dress.

#include "bots/flying_bots.h"
#include "bots/step_bots.h"
#include "bots/stream_bot.h"
#include "support/play.h"

namespace tessaly {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using enum ScreenId;

/// The opacity of the night, a sheet twice the window's size.
std::optional<int> night(const Game& game) {
  for (const NodeView& view : game.tree()) {
    if (view.size == Size{2 * kWidth, 2 * kHeight}) return view.opacity;
  }
  return std::nullopt;
}

float lift(const Game& game) { return game.tree().at(1).position.y; }

std::vector<std::string> pictures(const Game& game) {
  std::vector<std::string> seen;
  for (const NodeView& view : game.onScreen()) {
    if (view.picture) seen.push_back(*view.picture);
  }
  return seen;
}

TEST(ClassicMix, NightFallsASecondAfterTheFirstTapAndTheQuakeComesTwoLater) {
  Game game;
  game.open(Mix1);
  game.tap(StepBot(game).target().value());
  EXPECT_EQ(night(game), 0);
  game.wait(1.5s);
  EXPECT_NEAR(night(game).value(), 127, 5) << "half way through the dusk";
  EXPECT_EQ(lift(game), 0);
  game.wait(1.5s);
  game.tick(2);
  EXPECT_NEAR(lift(game), 500 * 2 / 2.4, 0.1) << "a jolt of strength 50 takes 2.4 ticks a step";
}

TEST(ClassicMix, FiftyTilesPayTenOnTheBadgeAndKeepTheTime) {
  Game game({{"coins", 7}});
  game.open(Mix1);
  ASSERT_TRUE(StepBot(game).playToPanel());
  EXPECT_EQ(game.stored<int>("coins"), 17);
  EXPECT_LT(game.stored<float>("bestTimeMixMode1_2").value(), 600);
  EXPECT_THAT(game.texts(), IsSupersetOf({"17", "(+ 10)"}));
  EXPECT_THAT(pictures(game), IsSupersetOf({"mix_classic.png", "mix_lightning.png", "mix_shake.png"}));
  EXPECT_THAT(pictures(game), Not(Contains("FreeDiamonds.png")));
  EXPECT_FALSE(game.shows("Classic Mode")) << "the icons stand in for the title";
  const std::vector<Rgb> mixColors{{0, 198, 234}, {138, 123, 194}, {203, 178, 150}};
  EXPECT_THAT(mixColors, Contains(panelColor(game)));
  game.press("button_main.png");
  game.wait(0.5s);
  EXPECT_EQ(game.screen(), Mixer);
  EXPECT_FALSE(game.stored<int>("pageNum").has_value());
}

TEST(ClassicMix, AWrongTapPaysNothingAndTheNightUnderWayRunsItsCourse) {
  Game game({{"coins", 7}});
  game.open(Mix1);
  StepBot bot(game);
  bot.tapTiles(1);
  game.wait(1.5s);
  bot.blunder();
  game.wait(1.6s);
  ASSERT_TRUE(showsPanel(game));
  EXPECT_EQ(panelColor(game), (Rgb{229, 50, 50}));
  EXPECT_EQ(game.stored<int>("coins"), 7);
  EXPECT_THAT(game.texts(), Not(Contains("(+ 0)")));
  EXPECT_THAT(pictures(game), Contains("lose.png"));
  game.wait(4s);
  EXPECT_EQ(lift(game), 0) << "no quake comes after the end";
}

TEST(ArcadeMix, TheFieldTurnsAndIcesOnTimeAndThePanelFindsItUpright) {
  Game game;
  game.open(Mix2);
  StreamBot bot(game);
  bot.play();
  const auto turn = [&] { return game.tree().at(1).rotation; };
  bot.playFor(0.9s);
  EXPECT_EQ(turn(), 0);
  bot.playFor(0.5s);
  EXPECT_EQ(turn(), 180);
  EXPECT_FALSE(std::ranges::any_of(seenTiles(game), [](const SeenTile& tile) { return tile.wears("IceBlock"); }));
  // The ice falls three seconds after the first tap and every four seconds after that, where there are tiles to take
  // it.
  int ticks = 84;
  ASSERT_TRUE(bot.playUntil([&] {
    ++ticks;
    return std::ranges::any_of(seenTiles(game), [](const SeenTile& tile) { return tile.wears("IceBlock"); });
  }));
  EXPECT_NEAR(ticks % 240, 180, 2);

  ASSERT_TRUE(bot.loseToPanel());
  EXPECT_EQ(turn(), 0);
  EXPECT_THAT(pictures(game), IsSupersetOf({"mix_arcade.png", "mix_turning.png", "mix_storm.png"}));
  EXPECT_TRUE(seenTiles(game).empty()) << "the panel grows over an empty field";
}

TEST(AmazingMix, TheEightColumnsRiseAndAFrozenTileTakesATouchToBreak) {
  Game game({{"coins", 1}});
  game.open(Mix3);
  const auto frozen = [&] {
    const std::vector<SeenTile> tiles = seenTiles(game);
    const auto found = std::ranges::find_if(tiles, [](const SeenTile& tile) { return tile.wears("IceBlock"); });
    return found == tiles.end() ? std::optional<Vec2>{} : found->view.box.center();
  };
  const Vec2 ice = frozen().value();
  EXPECT_GT(game.find("Start").value().box.center().y, ice.y) << "the first row stands at the top";
  game.events();
  game.tap(ice);
  EXPECT_THAT(game.events().sounds, testing::ElementsAre("broken.wav"));
  EXPECT_FALSE(frozen().has_value());
  StreamBot bot(game);
  bot.playFor(5s);
  ASSERT_TRUE(bot.loseToPanel());
  game.wait(1s);
  EXPECT_EQ(game.stored<int>("coins"), 1 + sharedNumber(game) / 5);
  EXPECT_THAT(pictures(game), IsSupersetOf({"mix_amazing.png", "mix_reverse.png", "mix_frozen.png"}));
}

TEST(HalloweenArcade, BlackTilesOfTheNightBurstIntoBatsAndThePanelPaysOnItsBadge) {
  Game game({{"coins", 3}, {"tilesColorNum", 101}, {"sceneNum", 2}});
  game.open(HalloweenArcade);
  const std::vector<SeenTile> tiles = seenTiles(game);
  ASSERT_FALSE(tiles.empty());
  for (const SeenTile& tile : tiles) {
    if (tile.view.size.width < kWidth) {
      EXPECT_EQ(tile.view.color, kBlack);
    }
  }
  EXPECT_TRUE(tiles.front().wears("halloweenTile"));
  EXPECT_THAT(pictures(game), Not(Contains("scene2.jpg"))) << "the shop's background stays hidden";

  StreamBot bot(game);
  bot.play();
  game.tick();
  EXPECT_THAT(pictures(game), Contains("halloweenBat.plist"));
  bot.playFor(8s);
  ASSERT_TRUE(bot.loseToPanel());
  game.wait(1s);
  const int score = sharedNumber(game);
  EXPECT_EQ(game.stored<int>("coins"), 3 + score / 5);
  EXPECT_EQ(game.stored<int>("bestNumHMode2"), score);
  EXPECT_FALSE(game.stored<int>("PlayNum_arcade").has_value());
  EXPECT_THAT(game.texts(),
              IsSupersetOf(std::vector<std::string>{"Arcade Mode", "Halloween", std::to_string(3 + score / 5)}));
  game.press("button_main.png");
  game.wait(0.5s);
  EXPECT_EQ(game.screen(), HalloweenSelect);
  EXPECT_EQ(game.stored<int>("pageNum"), 1);
}

TEST(HalloweenModes, AWrongFirstTouchEndsOnARedPanelThatOnlyArcadeGivesABackdrop) {
  for (const auto& [mode, backdrops] : {std::pair{HalloweenClassic, 1}, std::pair{HalloweenArcade, 2},
                                        std::pair{HalloweenLightning, 1}, std::pair{HalloweenStorm, 1}}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Game game({{"coins", 4}});
    game.open(mode);
    game.wait(1s);
    if (mode == HalloweenClassic) {
      StepBot(game).blunder();
    } else {
      game.tap(StreamBot(game).emptyPlace().value());
    }
    game.wait(2.5s);
    ASSERT_TRUE(showsPanel(game));
    EXPECT_EQ(panelColor(game), (Rgb{229, 50, 50}));
    EXPECT_EQ(std::ranges::count_if(pictures(game), [](const std::string& p) { return p.starts_with("halloweenBg"); }),
              backdrops);
    EXPECT_TRUE(game.shows("Halloween"));
    EXPECT_TRUE(game.shows("4")) << "the badge shows the balance";
    EXPECT_EQ(game.stored<int>("coins"), 4);
  }
}

TEST(HalloweenModes, ClassicKeepsItsOwnTimeAndIgnoresTheClassicSubMode) {
  Game game({{"modeNumClassic", 1}, {"modeNumClassicH", 4}});
  game.open(HalloweenClassic);
  ASSERT_TRUE(StepBot(game).playToPanel());
  EXPECT_EQ(game.stored<int>("coins"), 10);
  EXPECT_LT(game.stored<float>("bestTimeHMode1_2").value(), 600);
  EXPECT_FALSE(game.stored<float>("bestTimeMode1_1").has_value());
  EXPECT_EQ(panelColor(game), (Rgb{0, 112, 238}));
}

TEST(HalloweenModes, FlappyFliesBetweenBlackPillarsThatFadeAwayInBats) {
  Game game({{"coins", 2}});
  game.open(HalloweenFlappy);
  const std::unique_ptr<Bot> bot = makePillarBot(game);
  ASSERT_TRUE(bot->playUntil([&] { return game.shows("1"); }));
  EXPECT_THAT(pictures(game), Contains("halloweenBat.plist"));
  int black = 0;
  for (const NodeView& view : game.onScreen()) {
    if (view.kind == "color" && view.size.width == 108) {
      EXPECT_EQ(view.color, kBlack);
      black += view.opacity == 255 ? 1 : 0;
      EXPECT_THAT(view.opacity, testing::AnyOf(1, 255));
    }
  }
  EXPECT_GT(black, 0);
  ASSERT_TRUE(bot->loseToPanel());
  game.wait(1s);
  const int score = sharedNumber(game);
  EXPECT_EQ(game.stored<int>("coins"), 2 + score);
  EXPECT_THAT(pictures(game), Not(Contains("flappyBg.png")));
}

TEST(Journeys, FromTheMenuThroughTheMixerToEachMixsPanelAndBack) {
  for (const auto& [row, mix] : {std::pair{"1", Mix1}, std::pair{"2", Mix2}}) {
    SCOPED_TRACE(row);
    Game game({{"beginner_v4_0", false}, {"beginnerStartLayer_v4_0", false}});
    game.open(Menu);
    game.press("button_mixer.png");
    game.wait(1.5s);
    // The list comes in sliding down to its last row; the first are a drag back up.
    game.down({320, 950});
    game.move({320, 300});
    game.wait(0.5s);
    game.up({320, 300});
    game.wait(1s);
    game.press(row);
    game.wait(0.5s);
    ASSERT_EQ(game.screen(), mix);
    const std::unique_ptr<Bot> bot =
        mix == Mix1 ? std::unique_ptr<Bot>(std::make_unique<StepBot>(game)) : std::make_unique<StreamBot>(game);
    bot->playFor(3s);
    ASSERT_TRUE(bot->loseToPanel());
    game.press("button_main.png");
    game.wait(0.5s);
    ASSERT_EQ(game.screen(), Mixer);
    game.press("Back");
    game.wait(0.5s);
    EXPECT_EQ(game.screen(), Menu);
  }
}

TEST(Journeys, FromHalloweenArcadesPanelToTheHalloweenScreenAndIntoItAgain) {
  Game game;
  game.open(HalloweenArcade);
  StreamBot bot(game);
  bot.playFor(3s);
  ASSERT_TRUE(bot.loseToPanel());
  game.press("button_main.png");
  game.wait(0.5s);
  ASSERT_EQ(game.screen(), HalloweenSelect);
  game.press("ARCADE");
  game.wait(0.5s);
  ASSERT_EQ(game.screen(), HalloweenArcade);
  game.wait(1s);
  game.events();
  game.tap(game.find("Start").value().box.center());
  EXPECT_THAT(game.events().sounds, Not(Contains("error_piano.mp3")));
}

}  // namespace
}  // namespace tessaly

/*
 * Plays the modes whose board steps on with the taps, along with the two-player and the clicking
 * one, and checks clocks, panels, payouts and stored results. The step bot taps a tile and lets
 * 0.15 s, or nine ticks, pass, and many expected times are worked out from that pace. The values
 * handed to Game set the sub-mode and earlier results before a screen opens. The clocks of the
 * timed modes wait for the first tap and do not run at the same rate in all of them.
 */
#include "bots/step_bots.h"
#include "support/play.h"

namespace tessaly {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr Rgb kBlue{0, 112, 238};
constexpr Rgb kFailure{229, 50, 50};

// One time trial with what a finished run has to show and store.
struct Trial {
  ScreenId screen;
  int subMode;
  // Taps needed for the whole run. Where this exceeds the tiles, the surplus goes into breaking:
  // 57 taps for 50 tiles have to sound "broken.wav" seven times.
  int taps;
  int tiles;
  Rgb panel;
  std::vector<std::string> texts;
  const char* bestKey;
  // The whole key of the play counter, since the prefix differs between the rows.
  const char* counter;
  int page;
  bool marksFailure = true;  ///< The failure panel shows "lose.png".
};

TEST(TimeTrials, AFinishedRunPaysAndKeepsItsTimeAndAWrongTapDoesNeither) {
  const std::vector<Trial> trials{
      {ScreenId::Classic, 1, 20, 20, kBlue, {"Classic Mode", "20"}, "bestTimeMode1_1", "PlayNum_classic_20", 1},
      {ScreenId::Classic, 4, 200, 200, kBlue, {"200"}, "bestTimeMode1_4", "Total_PlayNum_classic_200", 1},
      {ScreenId::Colorful, 0, 50, 50, kBlue, {"Colorful Mode"}, "bestTimeColorful", "PlayNum_colorful", 2},
      {ScreenId::FrozenFreezing,
       0,
       57,
       50,
       kBlack,
       {"Frozen Mode", "FREEZING"},
       "bestTimeMode15",
       "PlayNum_frozen_freezing",
       1,
       false},
      {ScreenId::Stoney, 0, 64, 50, kBlack, {"Stoney Mode"}, "bestTimeMode35", "PlayNum_stoney", 2, false},
  };
  for (const Trial& trial : trials) {
    SCOPED_TRACE(trial.bestKey);
    Game game({{"modeNumClassic", trial.subMode}});
    StepBot bot(game);
    game.open(trial.screen);
    bot.tapTiles(3);
    bot.blunder();
    EXPECT_EQ(ticksUntilPanel(game), 96);
    game.wait(1s);
    EXPECT_EQ(panelColor(game), kFailure);
    EXPECT_EQ(game.shows("lose.png"), trial.marksFailure);
    EXPECT_FALSE(game.shows("FREE DIAMONDS"));
    EXPECT_EQ(game.stored<float>(trial.bestKey), std::nullopt);
    EXPECT_EQ(game.stored<int>("coins"), 0);

    game.press("button_again.png");
    game.wait(0.4s);
    // Discards the sounds of the failed run, so that the count of broken tiles below covers the
    // second run alone.
    game.events();
    // Stops one tap short to prove that the panel waits for the very last one.
    bot.tapTiles(trial.taps - 1);
    EXPECT_FALSE(showsPanel(game));
    bot.tapTiles(1);
    EXPECT_EQ(std::ranges::count(game.events().sounds, "broken.wav"), trial.taps - trial.tiles);
    game.wait(1s);
    EXPECT_EQ(panelColor(game), trial.panel);
    EXPECT_THAT(game.texts(), IsSupersetOf(trial.texts));
    EXPECT_EQ(game.stored<int>("coins"), trial.tiles / 5);
    // The failed run counts as played too, hence 2.
    EXPECT_EQ(game.stored<int>(trial.counter), 2);
    // The clock runs from the first tap to the last, which leaves one gap fewer than there are
    // taps, and it runs at 0.85 of real time: 19 * 0.15 * 0.85 = 2.42 s for 20 tiles.
    const float time = static_cast<float>(trial.taps - 1) * 0.15f * 0.85f;
    EXPECT_NEAR(game.stored<float>(trial.bestKey).value(), time, 0.01);
    EXPECT_EQ(sharedNumber(game), static_cast<int>(time));
    EXPECT_EQ(returnPage(game), trial.page);
  }
}

TEST(Classic, TheHitZonesAroundTheLowestTile) {
  // rightOfTile counts from the left edge of the target, so 80 is its middle. An empty sound means
  // that the touch has to be ignored.
  struct Case {
    float rightOfTile;
    float y;
    const char* sound;
  };
  // The tile is 160 wide, and its row runs from 284 to 568.
  const std::vector<Case> cases{{80, 5, "click.mp3"},   {80, 717, "click.mp3"}, {309, 400, "click.mp3"},
                                {310, 400, "over.mp3"}, {310, 314, nullptr},    {310, 315, "over.mp3"},
                                {310, 538, nullptr},    {80, 853, nullptr}};
  for (const Case& each : cases) {
    Game game({{"soundMode", 9}});
    game.open(ScreenId::Classic);
    // The target's x is the middle of a tile 160 wide; taking off 80 gives its left edge.
    game.tap({StepBot(game).target()->x - 80 + each.rightOfTile, each.y});
    const std::vector<std::string> sounds = game.events().sounds;
    EXPECT_EQ(sounds.empty() ? "" : sounds.front(), each.sound ? each.sound : "") << each.rightOfTile << ' ' << each.y;
  }
}

TEST(Classic, ATouchOnTheSecondRowCountsOnlyWhereTwoTilesAreStacked) {
  Game game({{"modeNumClassic", 4}});
  game.open(ScreenId::Classic);
  StepBot bot(game);
  std::optional<Vec2> before;
  bool counted = false;
  for (int tile = 0; tile < 40; ++tile) {
    const Vec2 target = bot.target().value();
    if (before) {
      // Judges the tap of the round before: whether two tiles were stacked shows only now, when
      // the next target is known and its column can be compared.
      EXPECT_EQ(counted, target.x == before->x) << tile;
    }
    game.events();
    game.tap({target.x, 800});
    counted = !game.events().sounds.empty();
    // A tap on the second row that did not count leaves the target in place, so it is taken
    // directly and the board moves on in either case.
    if (!counted) game.tap(target);
    game.wait(0.15s);
    before = target;
  }
}

TEST(Classic, TappingFasterThanTheBoardStepsNeverRunsOutOfTiles) {
  Game game({{"modeNumClassic", 3}});
  game.open(ScreenId::Classic);
  int ticks = 0;
  for (; ticks < 900 && !showsPanel(game); ++ticks, game.tick()) {
    // Touches the middle of all four columns in a single tick, so the right tile is among them
    // however fast the board has to follow.
    for (float x = 80; x < kWidth; x += 160) game.tap({x, 300});  // Below the band that loses.
  }
  EXPECT_LT(ticks, 450);
}

TEST(Classic, AnUnknownSubModePlaysFiftyUnderItsOwnKeysAndShowsMinutes) {
  Game game({{"modeNumClassic", 7}, {"bestTimeMode1_7", 61.5f}});
  game.open(ScreenId::Classic);
  EXPECT_TRUE(game.shows("Get 50 tiles as soon as possible."));
  StepBot bot(game);
  bot.tapTiles(1);
  // At 0.85 of real time these 140 s make 119 s on the clock, and the remaining taps take it past
  // two minutes.
  game.wait(140s);
  ASSERT_TRUE(bot.playToPanel());
  EXPECT_THAT(game.texts(), IsSupersetOf({"2", ":", "best:", "1", "1.50"}));
  // The new time is slower, so the stored 61.5 s stay and appear on the panel as 1 minute and 1.50
  // seconds.
  EXPECT_EQ(game.stored<float>("bestTimeMode1_7"), 61.5f);
  EXPECT_EQ(game.stored<int>("PlayNum_classic_50"), std::nullopt);
  EXPECT_EQ(sharedNumber(game), 61);
}

TEST(Countdowns, TheTimeRunsOutAfterAnExactNumberOfTicks) {
  struct Case {
    ScreenId screen;
    int subMode;
    int ticks;
    Rgb panel;
    const char* bestKey;
  };
  const std::vector<Case> cases{{ScreenId::Timed, 1, 707, {9, 142, 72}, "bestNumMode3_1"},
                                {ScreenId::Timed, 4, 7060, {9, 142, 72}, "bestNumMode3_4"},
                                {ScreenId::Relay, 0, 601, {140, 140, 140}, "bestNumMode9"},
                                {ScreenId::Race, 0, 668, kFailure, "bestNumMode6"}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.bestKey);
    Game game({{"modeNumTimed", each.subMode}});
    game.open(each.screen);
    game.wait(3s);
    StepBot(game).tapTiles(11);
    // The eleven taps have used 99 ticks. For 707 this plays 607 more and stops one tick before
    // the end, so the next tick has to bring the error sound.
    game.tick(each.ticks - 11 * 9 - 1);
    EXPECT_THAT(game.events().sounds, Not(Contains("error_piano.mp3")));
    game.tick();
    EXPECT_THAT(game.events().sounds, ElementsAre("error_piano.mp3"));
    EXPECT_EQ(ticksUntilPanel(game), 72);
    game.wait(1s);
    EXPECT_EQ(panelColor(game), each.panel);
    EXPECT_EQ(game.stored<int>(each.bestKey), 11);
    EXPECT_EQ(game.stored<int>("coins"), 2);
  }
}

TEST(Countdowns, AWrongTapInTheLastInstantEndsTheRunOnce) {
  Game game({{"modeNumTimed", 1}});
  game.open(ScreenId::Timed);
  StepBot bot(game);
  bot.tapTiles(10);
  // Leaves the run at tick 706, one before its time is up, so the wrong tap and the end of the
  // clock compete.
  game.tick(706 - 90);
  bot.blunder();
  EXPECT_EQ(ticksUntilPanel(game), 96);
  game.wait(3s);
  // Ten tiles pay 2 once; a second ending would pay again and raise the count of results below.
  EXPECT_EQ(game.stored<int>("coins"), 2);
  EXPECT_EQ(game.stored<int>("retryNum_v1_0"), 1);
}

TEST(Relay, TheFiftySecondTapSetsTheClockBack) {
  Game game;
  game.open(ScreenId::Relay);
  StepBot bot(game);
  bot.tapTiles(51);
  EXPECT_FALSE(game.shows("10\""));
  bot.tapTiles(1);
  // The clock goes back to 10 and then loses the nine ticks after the tap: 10 - 0.15 = 9.850.
  EXPECT_THAT(game.texts(), IsSupersetOf({"10\"", "9.850"}));
  ASSERT_TRUE(bot.loseToPanel());
  game.press("button_again.png");
  EXPECT_EQ(game.stored<bool>("isAgain"), true);
}

TEST(Race, LevelsGrowAndCarryTheirTimeOver) {
  Game game;
  game.open(ScreenId::Race);
  StepBot bot(game);
  game.tick(101);
  // After 101 ticks the opening still blocks touches, so only its own two sounds may be heard; one
  // tick later the taps count.
  bot.play();
  EXPECT_THAT(game.events().sounds, ElementsAre("start_in.wav", "start_out.wav"));
  game.tick();
  bot.tapTiles(30);
  game.wait(0.5s);
  // Thirty taps span 29 gaps of nine ticks, and 261 * 0.015 = 3.915 s, which leaves 6.085 of 10 s.
  // The next level adds its own 10 to that.
  EXPECT_THAT(game.texts(), IsSupersetOf({"2", "40", "6.08"}));
  game.wait(1s);
  EXPECT_THAT(game.texts(), Contains("16.085"));
  bot.tapTiles(12);
  ASSERT_TRUE(bot.loseToPanel());
  EXPECT_THAT(game.texts(), IsSupersetOf({"Race Mode", "42", "Level:", "(+ 8)"}));
  EXPECT_EQ(game.stored<int>("bestLevelMode6"), 2);
}

TEST(Race, EveryLevelsClockRunsFromItsFirstTapUntilTheTimeIsUp) {
  const auto clock = [](const Game& game) {
    for (const std::string& text : game.texts()) {
      // The clock is the text with three decimals, so a point four places from the end tells it
      // from the carried time with two.
      if (text.size() > 4 && text[text.size() - 4] == '.') return std::stof(text);
    }
    ADD_FAILURE() << "no clock";
    return 0.0f;
  };
  Game game;
  game.open(ScreenId::Race);
  StepBot bot(game);
  game.wait(1.8s);
  bot.tapTiles(30);
  game.wait(1.5s);
  const float carried = clock(game);
  EXPECT_FLOAT_EQ(carried, 16.085f);
  // The clock of the second level has to stand still until its first tap, however long that takes.
  game.wait(2s);
  EXPECT_FLOAT_EQ(clock(game), carried);

  bot.tapTiles(1);
  game.wait(1s);
  // The tap's own nine ticks and the 60 of the wait make 69, at 0.015 s each.
  EXPECT_NEAR(clock(game), carried - 69 * 0.015f, 0.001f);
  int ticks = 0;
  for (; ticks < 1200 && !game.shows("Time Out!!"); ++ticks) game.tick();
  // The 1073rd step takes the clock past zero; the check of the time comes before the step in a tick, so it sees that
  // in the next.
  EXPECT_EQ(ticks + 69, 1074);
  EXPECT_EQ(ticksUntilPanel(game), 72);
  EXPECT_THAT(game.texts(), IsSupersetOf({"31", "Level:", "2"}));
  EXPECT_EQ(game.stored<int>("bestNumMode6"), 31);
  EXPECT_EQ(game.stored<int>("bestLevelMode6"), 2);
}

TEST(EndlessClassic, WaitsForItsThanksOnceThenCountsWithoutEnd) {
  Game game;
  game.open(ScreenId::EndlessClassic);
  StepBot bot(game);
  // The bot's touches during the opening must not sound, which leaves just the two sounds of the
  // opening.
  bot.playFor(2.8s);
  EXPECT_THAT(game.events().sounds, ElementsAre("start_in.wav", "start_out.wav"));
  bot.tapTiles(300);
  ASSERT_TRUE(bot.loseToPanel());
  EXPECT_THAT(game.texts(), IsSupersetOf({"Endless Mode", "CLASSIC", "300", "(+ 60)"}));
  EXPECT_EQ(returnPage(game), 3);

  game.open(ScreenId::EndlessClassic);
  // No wait this time: the thanks are shown once, so the first tap of a second visit counts at
  // once.
  bot.tapTiles(1);
  EXPECT_THAT(game.texts(), ElementsAre("1"));
}

/// VS, open and ready for its two players.
struct TwoPlayers {
  explicit TwoPlayers(const SettingValues& stored) : game(stored) {
    game.open(ScreenId::Versus);
    game.wait(2s);
  }

  // Declared before the bots, which are given this game when they are built; the constructor's
  // body then opens the screen.
  Game game;
  VersusBot first{game, VersusBot::Player::First};
  VersusBot second{game, VersusBot::Player::Second};
};

TEST(Versus, FiftyTilesWinAndAWrongTapLoses) {
  auto [game, first, second] = TwoPlayers({{"maxRetryNumforRate", 2}});
  // The head start decides the match: with the 49 shared touches the second player reaches 50
  // while the first stands at 49.
  second.tapTiles(1);
  for (int tile = 1; tile < 50; ++tile) {
    game.touch(TouchPhase::Began, {{Finger{0, first.target().value()}, Finger{1, second.target().value()}}});
    game.wait(0.15s);
  }
  game.wait(1s);
  EXPECT_GT(game.find("win.png").value().box.bottom(), kHeight / 2);
  EXPECT_LT(game.find("lose.png").value().box.top(), kHeight / 2);
  EXPECT_EQ(sharedNumber(game), 100);
  EXPECT_EQ(game.stored<int>("retryNum_v1_0"), 1);

  game.press("button_again.png");
  game.tick();
  ASSERT_TRUE(second.loseToPanel());
  EXPECT_LT(game.find("win.png").value().box.top(), kHeight / 2);
  // This is the second result, which meets the limit of 2 set above, so the request for a rating
  // takes the place of the ads.
  EXPECT_TRUE(game.shows("pinfenBg.png"));
  EXPECT_THAT(game.events().host, Not(Contains(HostCall{"showAds"})));
  EXPECT_EQ(game.stored<int>("coins"), std::nullopt);
}

// A bought skin falls a little short of its lane, made or recycled, on both halves.
TEST(Versus, ABoughtSkinFallsShortOfItsLaneByTheLineBetweenTheHalves) {
  auto [game, first, second] = TwoPlayers({{"tileNum", 2}});
  // Without taps the skins are those first made; after eight taps on both halves the check covers
  // recycled ones too.
  for (const int taps : {0, 8}) {
    first.tapTiles(taps);
    second.tapTiles(taps);
    const std::vector<NodeView> tree = game.tree();
    int skins = 0;
    for (const NodeView& view : tree) {
      if (!view.showsPicture("tileSkin2.png")) continue;
      ++skins;
      EXPECT_NEAR(view.box.size.width, kWidth / 4, 0.01f);
      EXPECT_NEAR(view.box.size.height, (kHeight - 10) / 6, 0.01f);
      // The parent is an index into the same snapshot, so both have to come from one call of
      // tree().
      const Vec2 tileCenter = tree.at(view.parent).box.center();
      EXPECT_NEAR(view.box.center().x, tileCenter.x, 0.01f);
      EXPECT_NEAR(view.box.center().y, tileCenter.y, 0.01f);
    }
    EXPECT_GE(skins, 8) << "after " << taps << " taps each";
  }
}

TEST(CrazyClick, CountsUntilTheTimeIsUpOrAFingerMisses) {
  Game game({{"isThanksMode46", false}});
  game.open(ScreenId::CrazyClick);
  ClickBot bot(game);
  ASSERT_TRUE(bot.playToPanel());
  EXPECT_EQ(game.stored<int>("bestNumMode46_1"), 379);  // Every fifth of 1895 ticks.
  EXPECT_EQ(game.stored<int>("coins"), 7);
  EXPECT_THAT(game.events().missing, IsEmpty());

  game.open(ScreenId::CrazyClick);
  // On the second visit a miss ends the run even though nothing has been clicked yet.
  bot.blunder();
  EXPECT_EQ(ticksUntilPanel(game), 72);
}

}  // namespace
}  // namespace tessaly

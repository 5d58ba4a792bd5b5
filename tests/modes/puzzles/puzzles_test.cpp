/*
 * Runs the puzzle games as a player sees them and checks what they show, play and store. A table
 * of courses lets a bot reach a goal in each listed game and compares the panel, the keys, the
 * diamonds and the return page with its row. The groups after it test single rules, such as
 * clocks, help, combos, dialogs and endings, with small helpers that read the state from the drawn
 * nodes. Many checks come in pairs just before and just after a limit, so the waits within a test
 * add up and cannot be changed singly.
 */
#include <fmt/core.h>

#include "support/course.h"

namespace tessaly {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// Rows of one name differ by subMode, and the keys join the two; divisor must not be zero, as the
// score is divided by it.
struct Course {
  const char* name;  ///< As in its keys.
  ScreenId screen;
  int subMode;
  int goal;     ///< The score that shows the bot can play it.
  int divisor;  ///< Of the score, for the diamonds.
  int page;
  const char* counter;  ///< Empty where no play is counted.
  std::vector<std::string> texts;
  Rgb panel;
};

void PrintTo(const Course& course, std::ostream* out) { *out << course.name << '_' << course.subMode; }

class Puzzles : public testing::TestWithParam<Course> {};

TEST_P(Puzzles, ABotPlaysToItsGoalAndThePanelPaysAndRemembers) {
  const Course& course = GetParam();
  playCourse(course.screen, course.subMode, course.goal, scoreAtTop, [&](Game& game, int score) {
    if (course.panel != Rgb{}) {
      EXPECT_EQ(panelColor(game), course.panel);
    }
    EXPECT_THAT(game.texts(), IsSupersetOf(course.texts));
    EXPECT_EQ(game.stored<int>(fmt::format("bestNum{}_{}", course.name, course.subMode)), score);
    // Whole diamonds only: a Fruit Cut score of 59 pays 59 / 20 = 2.
    EXPECT_EQ(game.stored<int>("coins").value_or(0), score / course.divisor);
    EXPECT_EQ(game.stored<int>(fmt::format("playNumber{}_{}_v1_0", course.name, course.subMode)), 1);
    // Reads the first character, so the counter must never be a null pointer.
    if (*course.counter) {
      EXPECT_EQ(game.stored<int>(fmt::format("PlayNum_{}", course.counter)), 1);
    }
    EXPECT_EQ(returnPage(game), course.page);
  });
}

using enum ScreenId;
constexpr Rgb kPurple{175, 86, 216};
const std::vector<Course> kCourses{
    {"Mode63", Rotate, 1, 10, 1, 3, "rotate_easy", {"Rotate Mode", "EASY"}, kPurple},
    {"Mode63", Rotate, 2, 10, 1, 3, "rotate_normal", {"NORMAL"}, kPurple},
    {"Mode63", Rotate, 3, 10, 1, 3, "rotate_hard", {"HARD"}, kPurple},
    {"Mode63", Rotate, 4, 10, 1, 3, "rotate_veryhard", {"VERYHARD"}, kPurple},
    {"Mode63", Rotate, 5, 10, 1, 3, "rotate_inferno", {"INFERNO"}, kPurple},
    {"Mode68", Order, 1, 14, 1, 3, "", {"Order Mode"}, {203, 178, 150}},
    {"Mode69", Memory, 1, 10, 1, 0, "", {"Memory"}, kPurple},
    {"Mode64", FruitCut, 1, 40, 20, 0, "", {"Fruit Cut", "Classic"}, kPurple},
    {"Mode64", FruitCut, 2, 40, 20, 0, "", {"Arcade"}, kPurple},
    {"Mode64", FruitCut, 3, 40, 20, 0, "", {"Zen"}, kPurple},
};
// Has no name generator: the names repeat in the table and would clash as test names, so the tests
// are numbered.
INSTANTIATE_TEST_SUITE_P(, Puzzles, testing::ValuesIn(kCourses));

// Rotate

float energyShown(const Game& game) { return game.find("numBgCandle2.png")->size.width; }

TEST(Rotate, TheEnergyWaitsForTheFirstTouchAndThenDrainsToAnEmptyBarThatStaysEmpty) {
  Game game;
  game.open(Rotate);
  // Far longer than a full bar lasts once it drains, so a drain that began before the first touch
  // would show.
  game.wait(20s);
  EXPECT_FLOAT_EQ(energyShown(game), 255);
  EXPECT_FALSE(showsPanel(game));

  game.tap({20, 20});  // A miss costs 20 at once.
  game.tick();
  // A fifth is gone, so 204 of 255 is left; the margin of 1 allows for the drain of one tick.
  EXPECT_NEAR(energyShown(game), 255 * 0.8f, 1);
  EXPECT_THAT(game.events().sounds, Contains("tileDrop.wav"));
  // The rest of the energy has to last beyond eight seconds, and the panel has to be up after
  // nine.
  game.wait(8s);
  EXPECT_FALSE(showsPanel(game));
  game.wait(1s);
  game.tree();
  EXPECT_TRUE(showsPanel(game));
  game.wait(5s);
  EXPECT_EQ(energyShown(game), 0);
}

TEST(Rotate, AHitIsTheOnlyThingATouchDoes) {
  Game game({{"modeNumMode63", 5}});
  game.open(Rotate);
  const std::unique_ptr<Bot> bot = findPlayable(Rotate)->makeBot(game);
  bot->playUntil([&] { return scoreAtTop(game) >= 12; }, 30s);
  EXPECT_THAT(game.events().sounds, Not(Contains("tileDrop.wav")));
  // One miss would take 51 of the 255, more than the margin of 30 lets through.
  EXPECT_NEAR(energyShown(game), 255, 30);
}

TEST(FruitCut, ASubModeThatItDoesNotKnowPlaysAsClassic) {
  Game game({{"modeNumMode64", 0}});
  game.open(FruitCut);
  EXPECT_TRUE(game.shows("dropped2.png"));
  EXPECT_FALSE(game.shows("backButton4.png"));
  // The play is stored under sub mode 1, although the setting asks for 0.
  EXPECT_EQ(game.stored<int>("playNumberMode64_1_v1_0"), 1);
}

TEST(Rotate, ASubModeThatItDoesNotKnowPlaysAsEasy) {
  Game game({{"modeNumMode63", 7}});
  game.open(Rotate);
  EXPECT_EQ(game.stored<int>("PlayNum_rotate_easy"), 1);
  ASSERT_TRUE(findPlayable(Rotate)->makeBot(game)->loseToPanel());
  EXPECT_THAT(game.texts(), Contains("EASY"));
  EXPECT_EQ(std::ranges::count_if(game.tree(), [](const NodeView& view) { return view.picture == "ball63.png"; }),
            1 + 3 * 5);
}

}  // namespace
}  // namespace tessaly

namespace tessaly {
namespace {

// Eagle

std::string clockText(const Game& game) {
  // The clock's text changes all the time, so it is recognised by its font size and its place in
  // the top 100 units; without such a view the result is empty.
  for (const NodeView& view : game.onScreen()) {
    if (view.text && view.box.center().y > kHeight - 100 && view.fontSize == 50) return *view.text;
  }
  return {};
}

int cellsOnScreen(const Game& game) {
  return static_cast<int>(
      std::ranges::count_if(game.onScreen(), [](const NodeView& view) { return view.showsPicture("fangkuai_yuan"); }));
}

TEST(Eagle, ABotGrowsTheBoardToNineByNineAndTheClockEndsItWithASharingThatRates) {
  Game game({}, {.language = Language::Chinese});
  game.open(Eagle);
  EXPECT_EQ(cellsOnScreen(game), 4);
  const std::unique_ptr<Bot> bot = findPlayable(Eagle)->makeBot(game);
  ASSERT_TRUE(bot->playUntil([&] { return cellsOnScreen(game) == 25; }, 10s));
  ASSERT_TRUE(bot->playUntil([&] { return cellsOnScreen(game) == 81; }, 20s));
  // Five more seconds of play must not grow the board past nine by nine.
  bot->playFor(5s);
  EXPECT_EQ(cellsOnScreen(game), 81);
  ASSERT_TRUE(bot->loseToPanel(70s));
  EXPECT_THAT(game.texts(), Contains("鹰眼模式"));

  // Drops the sounds and host calls of the run, so that what follows belongs to the sharing alone.
  game.events();
  game.press("button_share.png");
  game.wait(0.3s);
  const Events events = game.events();
  EXPECT_THAT(events.sounds, Not(Contains("camera.wav")));
  std::vector<std::string> calls;
  int score = 0;
  for (const HostCall& call : events.host) {
    calls.push_back(call.method);
    // The score is taken from the shared message and then has to agree with the stored best and
    // the coins.
    if (call.method == "sendMsgToTimeLine") score = call.arguments.at(0);
  }
  EXPECT_THAT(calls, IsSupersetOf({"rate", "sendMsgToTimeLine"}));
  EXPECT_GE(score, 20);
  EXPECT_EQ(game.stored<bool>("PingFen_TSY_v1_0"), true);
  EXPECT_EQ(game.stored<int>("bestNumMode70_1"), score);
  EXPECT_EQ(game.stored<int>("coins"), score / 2);
  // The matcher is turned round: the list has to contain the panel's colour, so any of the three
  // passes.
  EXPECT_THAT((std::vector<Rgb>{{0, 198, 234}, {138, 123, 194}, {203, 178, 150}}), Contains(panelColor(game)));
  EXPECT_EQ(returnPage(game), 3);
}

TEST(Eagle, TheClockCountsFromTheFirstTouchHoldsUnderTheDialogAndEndsInChineseEverywhere) {
  Game game;
  game.open(Eagle);
  game.wait(3s);
  EXPECT_EQ(clockText(game), " 60.000\"");
  game.tap({20, 60});  // Beside the board: nothing but the clock starts.
  EXPECT_EQ(cellsOnScreen(game), 4);
  game.wait(1.5s);
  // Only the start is compared: 60 less 1.5 leaves about 58.5, and the last digits depend on the
  // tick.
  EXPECT_THAT(clockText(game), testing::StartsWith(" 58.5"));

  game.tap({kWidth / 2, 180});
  EXPECT_TRUE(game.shows("Back to Main Page?"));
  const std::string held = clockText(game);
  game.wait(10s);
  EXPECT_EQ(clockText(game), held);
  game.tap({kWidth / 2, 180});  // The bar is off under its dialog: no second one.
  game.press("NO");
  EXPECT_FALSE(game.shows("Back to Main Page?"));
  // About 58.5 s are left when the dialog closes, so 58.4 s stop just short of the end and 0.2 s
  // more pass it.
  game.wait(58.4s);
  EXPECT_FALSE(showsPanel(game));
  game.wait(0.2s);
  EXPECT_EQ(clockText(game), "时间到!!!");
  game.tap({kWidth / 2, 180});  // Nor under the panel.
  game.wait(1s);
  EXPECT_TRUE(showsPanel(game));
  EXPECT_FALSE(game.shows("Back to Main Page?"));
}

TEST(Eagle, YesLeavesForTheThirdPageWithoutAPanelOrARecord) {
  Game game;
  game.open(Eagle);
  game.tap({kWidth / 2, 180});
  game.press("YES");
  game.wait(0.5s);
  EXPECT_EQ(game.screen(), ScreenId::Menu);
  EXPECT_EQ(-game.tree().at(1).position.x / kWidth, 3);
  EXPECT_EQ(game.stored<int>("bestNumMode70_1"), std::nullopt);
}

}  // namespace
}  // namespace tessaly

namespace tessaly {
namespace {

// Order

/// The tiles of the grid, from the bottom left, row by row.
std::vector<Rect> orderTiles(const Game& game) {
  std::vector<Rect> tiles;
  // Keeps the order of the tree, so an index from watchShowing finds its tile here.
  for (const NodeView& view : game.tree()) {
    if (view.picture == "mode67.png") tiles.push_back(view.box);
  }
  return tiles;
}

/// Watches the first chapter being shown and gives the tiles in their order.
std::vector<int> watchShowing(Game& game) {
  std::vector<int> shown;
  std::optional<int> last;
  for (int tick = 0; tick < ticksIn(3.6s); ++tick) {
    game.tick();
    std::optional<int> lit;
    int index = 0;
    for (const NodeView& view : game.tree()) {
      if (view.picture != "mode67.png") continue;
      if (view.opacity == 255) lit = index;
      ++index;
    }
    // Counts a tile when it lights up, not on each tick it stays lit; a dark tick in between
    // resets last, so the same tile lit twice in a row is counted twice.
    if (lit && lit != last) shown.push_back(*lit);
    last = lit;
  }
  return shown;
}

// A panel is counted by its share button, so a second panel over the first would give 2.
int sharePanels(const Game& game) {
  return static_cast<int>(
      std::ranges::count_if(game.tree(), [](const NodeView& view) { return view.picture == "button_share.png"; }));
}

TEST(Order, TheTapsReplayTheNotesOfTheShowingAndOnlyTheExpectedTileOnALineIsTaken) {
  Game game;
  game.open(Order);
  game.wait(1.9s);
  game.events();
  const std::vector<int> shown = watchShowing(game);
  ASSERT_EQ(shown.size(), 3u);
  // Reading the events empties them, so the sounds after the taps can be compared with these notes
  // one for one.
  const std::vector<std::string> notes = game.events().sounds;
  ASSERT_EQ(notes.size(), 3u);

  const std::vector<Rect> tiles = orderTiles(game);
  for (const int tile : shown) {
    // On a corner that four tiles share wherever the tile has one inside the grid.
    const Rect& box = tiles[static_cast<std::size_t>(tile)];
    // The tile at the bottom left, with left and bottom at 0, is tapped at its top right corner.
    game.tap({box.left() > 0 ? box.left() : box.right(), box.bottom() > 0 ? box.bottom() : box.top()});
    game.tick();
  }
  EXPECT_EQ(game.events().sounds, notes);
  EXPECT_EQ(scoreAtTop(game), 3);
  EXPECT_TRUE(game.shows("GREAT!!"));
}

TEST(Order, AWrongTapOnACornerEndsTheGameOnceAndShowsTheExpectedTile) {
  Game game;
  game.open(Order);
  game.wait(1.9s);
  const std::vector<int> shown = watchShowing(game);
  const std::vector<Rect> tiles = orderTiles(game);
  // The middle of the grid, where the expected tile has no corner.
  const Rect& first = tiles[static_cast<std::size_t>(shown.front())];
  // The middle can be a corner of the expected tile, and a tap on a shared corner goes to that
  // tile and would be right.
  const bool isNearMiddle =
      std::abs(first.center().x - kWidth / 2) < kWidth / 3 && std::abs(first.center().y - kHeight / 2) < kHeight / 3;
  const Vec2 corner = isNearMiddle ? Vec2{kWidth / 4, kHeight / 4} : kCenter;
  game.tap(corner);
  EXPECT_THAT(game.events().sounds, Contains("error_piano.mp3"));
  game.wait(0.6s);
  EXPECT_THAT(game.onScreen(), Contains(testing::Field(&NodeView::box, first)));
  game.wait(1.5s);
  EXPECT_EQ(sharePanels(game), 1);
  EXPECT_EQ(game.stored<int>("coins").value_or(0), 0);
}

TEST(Order, ChaptersGrowEveryThirdOneAndCreditTheGrownLength) {
  Game game;
  game.open(Order);
  const std::unique_ptr<Bot> bot = findPlayable(Order)->makeBot(game);
  std::vector<int> scores;
  bot->playUntil(
      [&] {
        const int score = scoreAtTop(game);
        if (scores.empty() || scores.back() != score) scores.push_back(score);
        return score >= 39;
      },
      60s);
  // The steps are 3, 3, then three times 4, three times 5 and 6: chapter n adds 3 + n / 3 in whole
  // numbers, so chapter 3 already adds 4.
  EXPECT_EQ(scores, (std::vector<int>{0, 3, 6, 10, 14, 18, 23, 28, 33, 39}));
}

}  // namespace
}  // namespace tessaly

namespace tessaly {
namespace {

// What the five share.

TEST(PuzzleHelp, OnlyMemoryAndFruitCutShowTheirHelpAndOnlyOnTheFirstFiveBuildsOfAVersion) {
  for (const auto& [screen, name, helps] : {std::tuple{Memory, "Mode69", true},
                                            {FruitCut, "Mode64", true},
                                            {Rotate, "Mode63", false},
                                            {Order, "Mode68", false},
                                            {Eagle, "Mode70", false}}) {
    SCOPED_TRACE(name);
    Game game;
    // All six builds share one Game, so its stored count runs on from 1 to 6 and the help is gone
    // at the sixth.
    for (int build = 1; build <= 6; ++build) {
      game.open(screen);
      EXPECT_EQ(game.shows("Try to get a high score."), helps && build <= 5) << build;
      EXPECT_EQ(game.stored<int>(fmt::format("playNumber{}_1_v1_0", name)), build);
      // The flag reads false from the first build on, while the help goes on to the fifth.
      EXPECT_EQ(game.stored<bool>(fmt::format("beginner{}_1_v1_0", name)), false);
    }
  }
}

TEST(PuzzleHelp, MemoryAndFruitCutTitleTheirHelpWithTheGamesNameInCapitalsAndGreetInChinese) {
  for (const ScreenId screen : {Memory, FruitCut}) {
    for (const auto& [language, title, hint] : {std::tuple{Language::English, "TESSALY", "Try to get a high score."},
                                                {Language::Chinese, "泰萨丽向你问好!", "勇往直前，超越自我吧！"}}) {
      Game game({}, {.language = language});
      game.open(screen);
      const std::optional<NodeView> titleLine = game.find(title);
      ASSERT_TRUE(titleLine) << title;
      EXPECT_EQ(titleLine->fontSize, 50);
      EXPECT_EQ(titleLine->color, kRed);
      EXPECT_EQ(game.find(hint)->fontSize, 35);
      EXPECT_GT(titleLine->box.center().y, game.find(hint)->box.center().y);
    }
  }
}

// Memory

TEST(Memory, TheFirstTouchOnlyStartsTheLineAndAnEmptyBarEndsTheGame) {
  Game game;
  game.open(Memory);
  game.wait(5s);
  game.press("cuo01.png");  // Wrong for the first box, but it answers nothing.
  // The bar runs out between 1.0 s and 1.1 s after the touch that started it.
  game.wait(0.3s + 0.7s);
  EXPECT_THAT(game.events().sounds, Not(Contains("error_piano.mp3")));
  game.wait(0.1s);
  EXPECT_THAT(game.events().sounds, Contains("error_piano.mp3"));
  // The panel follows the sound by about a second: 0.9 s are too few, 1.1 s are enough.
  game.wait(0.9s);
  EXPECT_FALSE(showsPanel(game));
  game.wait(0.2s);
  EXPECT_TRUE(showsPanel(game));
  EXPECT_EQ(game.stored<int>("bestNumMode69_1"), std::nullopt);
}

TEST(Memory, TheFirstJudgementIsAlwaysTheSameKind) {
  for (const std::uint64_t seed : {1, 2, 3, 4}) {
    Game game({}, {.seed = seed});
    game.open(Memory);
    game.tap(kCenter);
    game.wait(0.4s);
    game.press("cuo01.png");
    // The panel has to be up 1.6 s after the start, too early for an empty bar, which opens it
    // only after about 2 s; so the answer was judged wrong for each seed.
    game.wait(1.2s);
    EXPECT_TRUE(showsPanel(game));
  }
}

// Fruit Cut

bool showsTextWith(const Game& game, std::string_view part) {
  // Finds part of a text, since the wanted word can stand within a longer line.
  return std::ranges::any_of(game.texts(), [&](const std::string& text) { return text.find(part) != text.npos; });
}

TEST(FruitCut, ClassicPaysCombosAndEndsWithTheThirdFruitDroppedOrABombCut) {
  Game game({{"modeNumMode64", 1}});
  game.open(FruitCut);
  const std::unique_ptr<Bot> bot = findPlayable(FruitCut)->makeBot(game);
  ASSERT_TRUE(bot->playUntil([&] { return showsTextWith(game, "COMBO"); }, 60s));
  ASSERT_TRUE(bot->playUntil([&] { return showsTextWith(game, "CRITICAL"); }, 60s));
  ASSERT_TRUE(
      bot->playUntil([&] { return game.find("fuirtBomb.png") && game.find("fuirtBomb.png")->box.top() > 100; }, 60s));
  game.events();
  ASSERT_TRUE(bot->loseToPanel(2s));
  EXPECT_THAT(game.events().sounds, Contains("powerup-deflect-explode.mp3"));

  // A second game without any touch reaches the other ending, by dropped fruit alone.
  Game idle({{"modeNumMode64", 1}});
  idle.open(FruitCut);
  EXPECT_GT(ticksUntilPanel(idle), 0);
  // The last three lost lives lie over the row.
  EXPECT_EQ(std::ranges::count_if(idle.tree(), [](const NodeView& view) { return view.picture == "dropped.png"; }), 5);
  EXPECT_THAT(idle.events().sounds, Not(Contains("error_piano.mp3")));
}

TEST(FruitCut, ArcadeBurstsOnTheBananasAndEndsOnThePomegranateOrItsFall) {
  Game game({{"modeNumMode64", 2}});
  game.open(FruitCut);
  const std::unique_ptr<Bot> bot = findPlayable(FruitCut)->makeBot(game);
  ASSERT_TRUE(bot->playUntil([&] { return game.shows("fuirtXJ.png"); }, 50s));
  // The picture has to come and then go, and the count of throws starts only after it has gone.
  ASSERT_TRUE(bot->playUntil([&] { return !game.shows("fuirtXJ.png"); }, 5s));
  game.events();
  bot->playFor(5s);
  EXPECT_GT(std::ranges::count(game.events().sounds, "Throw-fruit.mp3"), 40) << "the burst";
  ASSERT_TRUE(bot->playUntil([&] { return game.shows("fuirtSL.png"); }, 60s));
  EXPECT_EQ(game.find("00:01")->text, "00:01");
  ASSERT_TRUE(bot->playToPanel(10s));
  int hits = 0;
  for (const NodeView& view : game.tree()) {
    // Takes the leading number of a text such as "12 HITS"; without one hits stays 0 and the check
    // below fails.
    if (view.text && view.text->ends_with(" HITS")) hits = std::stoi(*view.text);
  }
  EXPECT_GE(hits, 10);
  EXPECT_GE(sharedNumber(game), 50);

  Game idle({{"modeNumMode64", 2}});
  idle.open(FruitCut);
  // With no touch the run lasts between 63 and 67 s; the limit of 100 s keeps a run that never
  // ends from hanging the test.
  const int ticks = ticksUntilPanel(idle, 100 * 60);
  EXPECT_GT(ticks, 63 * 60);
  EXPECT_LT(ticks, 67 * 60);
  EXPECT_FALSE(showsTextWith(idle, "HITS"));
}

TEST(FruitCut, ZenThrowsNoBombsAndEndsTwoSecondsAfterItsMinuteAndAHalf) {
  Game game({{"modeNumMode64", 3}});
  game.open(FruitCut);
  game.wait(2s);
  bool sawBomb = false;
  for (int tick = 0; tick < 90 * 60; ++tick) {
    game.tick();
    sawBomb = sawBomb || game.shows("fuirtBomb.png");
  }
  EXPECT_FALSE(sawBomb);
  EXPECT_TRUE(game.shows("Over"));
  // The panel opens between 1.9 s and 2.1 s after the minute and a half counted above.
  game.wait(1.9s);
  EXPECT_FALSE(showsPanel(game));
  game.wait(0.2s);
  EXPECT_TRUE(showsPanel(game));
}

TEST(FruitCut, TheBackDialogFreezesTheGameInSilenceAndTheButtonIsOffUnderItAndThePanel) {
  Game game({{"modeNumMode64", 2}});
  game.open(FruitCut);
  game.wait(6s);
  const Vec2 back = game.find("backButton4.png")->box.center();
  game.events();
  game.tap(back);
  EXPECT_TRUE(game.shows("Back to Main Page?"));
  EXPECT_THAT(game.events().soundChanges, IsSupersetOf({"stop all", "pause all"}));
  const std::vector<NodeView> frozen = game.onScreen();
  const std::string clock = *game.find("00:56")->text;
  game.wait(3s);
  EXPECT_EQ(game.find(clock)->text, clock);
  game.tap(back);
  EXPECT_EQ(std::ranges::count_if(game.tree(), [](const NodeView& view) { return view.picture == "dialogBg.png"; }), 1);
  game.press("NO");
  EXPECT_THAT(game.events().soundChanges, Contains("resume all"));
  EXPECT_FALSE(game.shows("Back to Main Page?"));
  // One second is enough to turn 00:56 into 00:55, so the three seconds under the dialog were not
  // counted.
  game.wait(1s);
  EXPECT_TRUE(game.shows("00:55"));

  ASSERT_TRUE(findPlayable(FruitCut)->makeBot(game)->loseToPanel(100s));
  game.tap(back);
  EXPECT_FALSE(game.shows("Back to Main Page?"));
}

// A player who has opened the back dialog by mistake answers it, in either language, and the run goes on.
TEST(BackDialog, ABotAnswersItAsAPlayerWouldAndPlaysOnToThePanel) {
  for (const Language language : {Language::English, Language::Chinese}) {
    for (const auto& [screen, back] : {std::pair{Eagle, Vec2{kWidth / 2, 180}}, {FruitCut, Vec2{50, kHeight - 50}}}) {
      SCOPED_TRACE(screen == Eagle ? "Eagle" : "Fruit Cut");
      Game game({{"modeNumMode64", 2}}, {.language = language});
      game.open(screen);
      game.wait(1s);
      game.tap(back);
      // The picture serves for both languages.
      ASSERT_TRUE(game.shows("dialogBg.png"));
      const Playable& mode = *findPlayable(screen);
      // The bot starts with the dialog already open and has to answer it before the run can go on.
      EXPECT_TRUE(mode.makeBot(game)->loseToPanel(mode.longestLoss));
      // An answer of YES would have left for the menu.
      EXPECT_EQ(game.screen(), screen);
    }
  }
}

}  // namespace
}  // namespace tessaly

/*
 * Runs bots through the Crossy, Doodle and Dodge modes and one mix, and checks the rewards, the
 * sounds and the state of the scene. The reward tests share one path: play to a target score, make
 * sure the panel is not up yet, lose, then compare the stored values with the final score. The
 * Doodle tests after them look into the node tree for pickups and the fallen ball. Predicates that
 * read game.events() use up the sounds, so they must add them to a total kept outside.
 */
#include <fmt/core.h>

#include <set>

#include "bots/roster.h"
#include "support/play.h"

namespace tessaly {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using enum ScreenId;

TEST(Crossy, ABotCrossesTenRoadsAndThePanelPaysHalfTheScore) {
  for (const std::uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    Game game({}, {.seed = seed});
    game.open(Crossy);
    const std::unique_ptr<Bot> bot = findPlayable(Crossy)->makeBot(game);
    // True also when the panel comes up, so this assertion fails only if neither happens; the next
    // one rules out the loss.
    ASSERT_TRUE(bot->playUntil([&] { return scoreOnScreen(game) >= 15 || showsPanel(game); }));
    ASSERT_FALSE(showsPanel(game)) << "lost at " << scoreOnScreen(game);
    ASSERT_TRUE(bot->loseToPanel());

    const int score = sharedNumber(game);
    EXPECT_GE(score, 15);
    EXPECT_THAT(game.texts(), Contains("Crossy Mode"));
    EXPECT_EQ(game.stored<int>("bestNumMode50_1"), score);
    // Integer division: a score of 15 pays 7.
    EXPECT_EQ(game.stored<int>("coins"), score / 2);
    EXPECT_EQ(game.stored<int>("PlayNum_crossy"), 1);
    EXPECT_EQ(game.stored<bool>("isAgain"), std::nullopt);
    EXPECT_EQ(returnPage(game), 3);
  }
}

}  // namespace
}  // namespace tessaly
namespace tessaly {
namespace {

// One level of the Doodle mode, with the caption and counter its run must produce. The caption
// also names the test, so it has to be unique and free of spaces.
struct Climb {
  int subMode;
  const char* caption;
  const char* counter;
  int scorePerDiamond;  ///< 1 pays the whole score.
};

void PrintTo(const Climb& climb, std::ostream* out) { *out << climb.caption; }

class DoodleClimb : public testing::TestWithParam<Climb> {};

TEST_P(DoodleClimb, ABotClimbsTwentyPlatformsAndThePanelPaysAndRemembers) {
  const Climb& climb = GetParam();
  Game game({{"modeNumDoodle", climb.subMode}});
  game.open(ScreenId::Doodle);
  const std::unique_ptr<Bot> bot = findPlayable(ScreenId::Doodle)->makeBot(game);
  ASSERT_TRUE(bot->playUntil([&] { return scoreOnScreen(game) >= 20 || showsPanel(game); }));
  ASSERT_FALSE(showsPanel(game)) << "lost at " << scoreOnScreen(game);
  ASSERT_TRUE(bot->loseToPanel());

  const int score = sharedNumber(game);
  EXPECT_GE(score, 20);
  EXPECT_THAT(game.texts(), IsSupersetOf({"Doodle Mode", climb.caption}));
  EXPECT_EQ(game.stored<int>(fmt::format("bestNumMode36_{}", climb.subMode)), score);
  // With 8 points a diamond a score of 20 pays 2; survival divides by 1 and pays all 20.
  EXPECT_EQ(game.stored<int>("coins"), score / climb.scorePerDiamond);
  EXPECT_EQ(game.stored<int>(fmt::format("PlayNum_{}", climb.counter)), 1);
  EXPECT_EQ(returnPage(game), 2);
}

INSTANTIATE_TEST_SUITE_P(, DoodleClimb,
                         testing::Values(Climb{1, "BASIC", "doodle_basic", 8}, Climb{2, "PRO", "doodle_pro", 8},
                                         Climb{3, "ULTIMATE", "doodle_ultimate", 8},
                                         Climb{4, "SURVIVAL", "doodle_survival", 1}),
                         [](const auto& test) { return std::string(test.param.caption); });

// Every spring, wings and rocket leaves the scene once it has sunk its own height below the line where the platforms
// are renewed: also one that has carried the ball and was hidden then.
TEST(DoodlePickups, NoneStaysBelowTheLineNotEvenWingsOrARocketThatHasCarriedTheBall) {
  struct Case {
    const char* name;
    ScreenId screen;
    int level;
  };
  // The mix is opened with level 0 in the Doodle key, and its pickups must obey the same line.
  for (const auto& [name, screen, level] :
       {Case{"PRO", Doodle, 2}, Case{"ULTIMATE", Doodle, 3}, Case{"mix", Mix7, 0}}) {
    SCOPED_TRACE(name);
    Game game({{"modeNumDoodle", level}});
    game.open(screen);
    const std::unique_ptr<Bot> bot = findPlayable(screen)->makeBot(game);
    int rides = 0;
    ASSERT_TRUE(bot->playUntil(
        [&] {
          // Each call gets only the sounds since the last one, so no ride is counted twice.
          // Springs have another sound and do not count.
          for (const std::string& sound : game.events().sounds) rides += sound == "swing.mp3" || sound == "rocket.mp3";
          return rides >= 3 || showsPanel(game);
        },
        300s));
    bot->playFor(4s);  // The last flight is over.
    ASSERT_FALSE(showsPanel(game)) << "lost at " << scoreOnScreen(game);

    const std::vector<NodeView> tree = game.tree();
    // The iterator points into tree, and parent is an index into the same vector, so both are good
    // only for this one snapshot.
    const auto ball = std::ranges::find_if(tree, [](const NodeView& view) { return view.showsPicture("sBall_"); });
    const NodeView& world = tree.at(static_cast<std::size_t>(ball->parent));
    int pickups = 0;
    for (const NodeView& view : tree) {
      // Only the ball's siblings are looked at, since their positions share the parent that is
      // added below.
      if (view.parent != ball->parent || (!view.showsPicture("doodle_") && !view.showsPicture("wing_"))) continue;
      ++pickups;
      // Adding the parent's height turns a place in the scrolled world into one on the screen. A
      // pickup 40 high must still be above 60.
      EXPECT_GT(world.position.y + view.position.y, 100 - view.size.height) << *view.picture;
    }
    // Without any pickup left in the tree the loop would check nothing and the test would pass for
    // no reason.
    EXPECT_GT(pickups, 0);
  }
}

TEST(DoodleFlight, ABotRidesASpringWingsAndARocketInTheUltimateClimb) {
  Game game({{"modeNumDoodle", 3}});
  game.open(ScreenId::Doodle);
  const std::unique_ptr<Bot> bot = findPlayable(ScreenId::Doodle)->makeBot(game);
  std::set<std::string> heard;
  ASSERT_TRUE(bot->playUntil(
      [&] {
        // The three sounds may come in any order and far apart, so they are gathered in a set
        // across calls.
        for (const std::string& sound : game.events().sounds) heard.insert(sound);
        return (heard.contains("jumpSmall.mp3") && heard.contains("swing.mp3") && heard.contains("rocket.mp3")) ||
               showsPanel(game);
      },
      300s));
  // The wait also ends on a loss, so this check is what proves that all three were heard in one
  // living run.
  EXPECT_FALSE(showsPanel(game)) << "lost at " << scoreOnScreen(game);
}

}  // namespace
}  // namespace tessaly
namespace tessaly {
namespace {

TEST(DoodleFall, TheFallenBallStopsOnceOutOfSightAndTheHelpFadesByItself) {
  Game game({{"modeNumDoodle", 1}, {"isThanksMode36_1", false}});
  game.open(ScreenId::Doodle);
  game.wait(1.5s);
  EXPECT_TRUE(game.shows("Doodle Mode is coming"));
  // 2.5 s after opening, with no tap made, the text must have gone.
  game.wait(1s);
  EXPECT_FALSE(game.shows("Doodle Mode is coming"));
  ASSERT_TRUE(findPlayable(ScreenId::Doodle)->makeBot(game)->loseToPanel());
  const auto ballY = [&] {
    const std::vector<NodeView> views = game.tree();
    // The view is found in a named copy of the tree because the iterator would dangle on a
    // temporary one; only the number leaves the lambda.
    return std::ranges::find_if(views, [](const NodeView& view) { return view.showsPicture("sBall_"); })->box.top();
  };
  // The upper edge is below the bottom of the window, so no part of the ball shows.
  EXPECT_LT(ballY(), 0);
  const float stopped = ballY();
  game.wait(40s);
  // Exact equality: a ball still falling, however slowly, would have moved in 40 s.
  EXPECT_EQ(ballY(), stopped);
}

}  // namespace
}  // namespace tessaly
namespace tessaly {
namespace {

struct Dodging {
  int subMode;  ///< As stored; one outside the four plays as the first.
  const char* caption;
  const char* counter;
};

// Prints the number too, because two of the cases share the caption EASY.
void PrintTo(const Dodging& dodging, std::ostream* out) { *out << dodging.caption << dodging.subMode; }

class DodgeRun : public testing::TestWithParam<Dodging> {};

TEST_P(DodgeRun, ABotLivesTenSecondsAndEachCoinIsADiamond) {
  const Dodging& dodging = GetParam();
  Game game({{"modeNumDodge", dodging.subMode}});
  game.open(ScreenId::Dodge);
  const std::unique_ptr<Bot> bot = findPlayable(ScreenId::Dodge)->makeBot(game);
  int coins = 0;
  ASSERT_TRUE(bot->playUntil([&] {
    coins += static_cast<int>(std::ranges::count(game.events().sounds, "merge.wav"));
    return scoreOnScreen(game) >= 20 || showsPanel(game);
  }));
  ASSERT_FALSE(showsPanel(game)) << "lost at " << scoreOnScreen(game);
  ASSERT_TRUE(bot->loseToPanel());
  // Picks up coins caught after the last call of the predicate, while the bot was losing; without
  // them the total could fall short of the stored diamonds.
  coins += static_cast<int>(std::ranges::count(game.events().sounds, "merge.wav"));

  const int score = sharedNumber(game);
  // The best score is kept under the level that was played: a stored 7 plays as 1 and writes
  // bestNumMode60_1.
  const int played = dodging.subMode >= 1 && dodging.subMode <= 4 ? dodging.subMode : 1;
  EXPECT_GE(score, 20);
  EXPECT_GT(coins, 0);
  EXPECT_THAT(game.texts(), IsSupersetOf({"Dodge Mode", dodging.caption}));
  EXPECT_EQ(game.stored<int>(fmt::format("bestNumMode60_{}", played)), score);
  // Diamonds come from the coins caught alone; the score adds nothing here.
  EXPECT_EQ(game.stored<int>("coins"), coins);
  EXPECT_EQ(game.stored<int>(fmt::format("PlayNum_{}", dodging.counter)), 1);
  EXPECT_EQ(returnPage(game), 3);
}

INSTANTIATE_TEST_SUITE_P(, DodgeRun,
                         testing::Values(Dodging{1, "EASY", "dodge_easy"}, Dodging{2, "NORMAL", "dodge_normal"},
                                         Dodging{3, "HARD", "dodge_hard"}, Dodging{4, "SERIOUS", "dodge_serious"},
                                         Dodging{7, "EASY", "dodge_easy"}),
                         [](const auto& test) { return fmt::format("{}{}", test.param.caption, test.param.subMode); });

}  // namespace
}  // namespace tessaly

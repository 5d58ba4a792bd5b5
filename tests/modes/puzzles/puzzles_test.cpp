#include <fmt/core.h>

#include "bots/roster.h"
#include "support/play.h"

namespace tessaly {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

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

/// The number of a running game, top middle, or beside Rotate's ball.
int scoreAtTop(const Game& game) {
  for (const NodeView& view : game.onScreen()) {
    if (view.text && view.fontSize == 50 && view.color == kRed && view.box.center().y > kHeight - 130)
      return std::stoi(*view.text);
  }
  return 0;
}

class Puzzles : public testing::TestWithParam<Course> {};

TEST_P(Puzzles, ABotPlaysToItsGoalAndThePanelPaysAndRemembers) {
  const Course& course = GetParam();
  const Playable& mode = *findPlayable(course.screen);
  for (const std::uint64_t seed : {1, 2}) {
    SCOPED_TRACE(seed);
    Game game({}, {.seed = seed});
    if (!mode.subModeKey.empty()) game.set(mode.subModeKey, course.subMode);
    game.open(course.screen);
    const std::unique_ptr<Bot> bot = mode.makeBot(game);
    bot->playUntil([&] { return scoreAtTop(game) >= course.goal || showsPanel(game); }, 240s);
    ASSERT_FALSE(showsPanel(game)) << "lost at " << scoreAtTop(game);
    ASSERT_GE(scoreAtTop(game), course.goal);
    ASSERT_TRUE(bot->loseToPanel(120s));

    const int score = sharedNumber(game);
    EXPECT_GE(score, course.goal);
    if (course.panel != Rgb{}) {
      EXPECT_EQ(panelColor(game), course.panel);
    }
    EXPECT_THAT(game.texts(), IsSupersetOf(course.texts));
    EXPECT_EQ(game.stored<int>(fmt::format("bestNum{}_{}", course.name, course.subMode)), score);
    EXPECT_EQ(game.stored<int>("coins").value_or(0), score / course.divisor);
    EXPECT_EQ(game.stored<int>(fmt::format("playNumber{}_{}_v1_0", course.name, course.subMode)), 1);
    if (*course.counter) {
      EXPECT_EQ(game.stored<int>(fmt::format("PlayNum_{}", course.counter)), 1);
    }
    EXPECT_EQ(returnPage(game), course.page);
  }
}

using enum ScreenId;
constexpr Rgb kPurple{175, 86, 216};
const std::vector<Course> kCourses{
    {"Mode63", Rotate, 1, 10, 1, 3, "rotate_easy", {"Rotate Mode", "EASY"}, kPurple},
    {"Mode63", Rotate, 2, 10, 1, 3, "rotate_normal", {"NORMAL"}, kPurple},
    {"Mode63", Rotate, 3, 10, 1, 3, "rotate_hard", {"HARD"}, kPurple},
    {"Mode63", Rotate, 4, 10, 1, 3, "rotate_veryhard", {"VERYHARD"}, kPurple},
    {"Mode63", Rotate, 5, 10, 1, 3, "rotate_inferno", {"INFERNO"}, kPurple},
};
INSTANTIATE_TEST_SUITE_P(, Puzzles, testing::ValuesIn(kCourses));

// Rotate

float energyShown(const Game& game) { return game.find("numBgCandle2.png")->size.width; }

TEST(Rotate, TheEnergyWaitsForTheFirstTouchAndThenDrainsToAnEmptyBarThatStaysEmpty) {
  Game game;
  game.open(Rotate);
  game.wait(20s);
  EXPECT_FLOAT_EQ(energyShown(game), 255);
  EXPECT_FALSE(showsPanel(game));

  game.tap({20, 20});  // A miss costs 20 at once.
  game.tick();
  EXPECT_NEAR(energyShown(game), 255 * 0.8f, 1);
  EXPECT_THAT(game.events().sounds, Contains("tileDrop.wav"));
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
  EXPECT_NEAR(energyShown(game), 255, 30);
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

#include <fmt/core.h>

#include "bots/roster.h"
#include "support/play.h"

namespace tessaly {
namespace {

using testing::IsSupersetOf;

struct Course {
  const char* name;  ///< As in its best key.
  ScreenId screen;
  int subMode;
  int goal;
  int scorePerDiamond;  ///< 0 where the diamonds are the coins taken.
  int page;
  const char* counter;  ///< Empty where nothing is counted.
  std::vector<std::string> texts;
};

void PrintTo(const Course& course, std::ostream* out) { *out << course.name; }

class OrbitAndLane : public testing::TestWithParam<Course> {};

TEST_P(OrbitAndLane, ABotReachesItsGoalAndThePanelPaysRemembersAndLeadsBack) {
  const Course& course = GetParam();
  const Playable& mode = *findPlayable(course.screen);
  for (const std::uint64_t seed : {1, 2}) {
    SCOPED_TRACE(seed);
    Game game({}, {.seed = seed});
    if (!mode.subModeKey.empty()) game.set(mode.subModeKey, course.subMode);
    game.open(course.screen);
    const std::unique_ptr<Bot> bot = mode.makeBot(game);
    bot->playUntil([&] { return scoreOnScreen(game) >= course.goal || showsPanel(game); });
    ASSERT_FALSE(showsPanel(game)) << "lost at " << scoreOnScreen(game);
    ASSERT_TRUE(bot->loseToPanel());

    const std::vector<std::string> texts = game.texts();
    const auto award = std::ranges::find_if(texts, [](const std::string& text) { return text.starts_with("(+ "); });
    const int paid = award == texts.end() ? 0 : std::stoi(award->substr(3));
    const int score = sharedNumber(game);
    EXPECT_GE(score, course.goal);
    EXPECT_THAT(game.texts(), IsSupersetOf(course.texts));
    EXPECT_EQ(game.stored<int>(course.name), score);
    EXPECT_EQ(game.stored<int>("coins").value_or(0), paid);
    if (course.scorePerDiamond > 0) {
      EXPECT_EQ(paid, score / course.scorePerDiamond);
    }
    if (*course.counter) {
      EXPECT_EQ(game.stored<int>(fmt::format("PlayNum_{}", course.counter)), 1);
    }
    EXPECT_EQ(returnPage(game), course.page);
  }
}

using enum ScreenId;
const std::vector<Course> kCourses{
    {"bestNumMode65_1", Surfer, 1, 10, 1, 3, "surfer_classic", {"Surfer Mode", "CLASSIC"}},
    {"bestNumMode67_1", Narrow, 1, 10, 0, 3, "narrow", {"Narrow Mode"}},
    {"bestNumMode71_1", Tmove, 1, 5, 4, 3, "", {"Tmove Mode", "EASY"}},
    {"bestNumMode71_2", Tmove, 2, 5, 3, 3, "", {"HARD"}},
    {"bestNumMode73_1", Pass, 1, 10, 5, 3, "", {"Pass Mode", "6R"}},
    {"bestNumMode73_2", Pass, 2, 10, 4, 3, "", {"8R"}},
    {"bestNumMode73_3", Pass, 3, 10, 3, 3, "", {"10R"}},
    {"bestNumMode72_1", Spring, 1, 10, 1, 3, "", {"Spring Mode", "MODE1"}},
    {"bestNumMode66_1", Ring, 1, 10, 0, 0, "", {"Ring"}},
};
INSTANTIATE_TEST_SUITE_P(, OrbitAndLane, testing::ValuesIn(kCourses), [](const auto& test) {
  std::string name = test.param.name;
  std::erase(name, '_');
  return name;
});

}  // namespace
}  // namespace tessaly

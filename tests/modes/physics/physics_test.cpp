/*
 * Checks the physics games in two ways. A table of courses sends a bot through each game to its
 * goal, and one shared lambda then compares the panel, the stored best score, the coins, the play
 * counter and the menu page with the course's row. Two further tests drive the fingers by hand and
 * count ticks; they pin exact growth and movement per tick, so their touches and ticks must keep
 * their order.
 */
#include <fmt/core.h>

#include "support/course.h"

namespace tessaly {
namespace {

using testing::IsSupersetOf;

struct Course {
  const char* name;  ///< As in its keys.
  ScreenId screen;
  int subMode;
  int goal;  ///< The score that shows the bot can play it.
  // Null skips the check of the coins altogether, as in the Spikes and Radical rows.
  int (*award)(int score);
  int page;
  const char* counter;
  std::vector<std::string> texts;
  Rgb panel;
};

void PrintTo(const Course& course, std::ostream* out) { *out << course.name; }

class Physics : public testing::TestWithParam<Course> {};

TEST_P(Physics, ABotPlaysToItsGoalAndThePanelPaysAndRemembers) {
  const Course& course = GetParam();
  playCourse(course.screen, course.subMode, course.goal, scoreAtTop, [&](Game& game, int score) {
    if (course.panel != Rgb{}) {
      EXPECT_EQ(panelColor(game), course.panel);  // Tower draws one of three.
    }
    EXPECT_THAT(game.texts(), IsSupersetOf(course.texts));
    EXPECT_EQ(game.stored<int>(fmt::format("bestNum{}", course.name)), score);
    if (course.award) {
      // A missing key counts as zero, so a Sweep score of 10, which pays 10 / 50 = 0, passes
      // whether or not coins were written.
      EXPECT_EQ(game.stored<int>("coins").value_or(0), course.award(score));
    }
    EXPECT_EQ(game.stored<int>(fmt::format("PlayNum_{}", course.counter)), 1);
    EXPECT_EQ(returnPage(game), course.page);
  });
}

using enum ScreenId;
const std::vector<Course> kCourses{
    {"Mode38", Tower, 0, 30, [](int score) { return score / 5; }, 2, "tower", {"Tower Mode"}, {}},
    {"Mode41_1",
     Stick,
     1,
     5,
     [](int score) { return score; },
     2,
     "stick_classic",
     {"Stick Mode", "CLASSIC"},
     {24, 219, 99}},
    {"Mode41_2", Stick, 2, 5, [](int score) { return score; }, 2, "stick_thinner", {"THINNER"}, {24, 219, 99}},
    {"Mode41_3", Stick, 3, 5, [](int score) { return score; }, 2, "stick_feeling", {"FEELING"}, {24, 219, 99}},
    {"Mode41_4", Stick, 4, 5, [](int score) { return score; }, 2, "stick_drop", {"DROP"}, {24, 219, 99}},
    {"Mode26", Force, 0, 10, [](int score) { return score / 4; }, 1, "force", {"Force Mode"}, {255, 95, 140}},
    {"Mode16", Running, 0, 20, [](int score) { return score / 3; }, 1, "running", {"Running Mode"}, {103, 82, 76}},
    {"Mode27",
     SweepSame,
     0,
     10,
     [](int score) { return score / 50; },
     1,
     "sweep_same",
     {"Sweep Mode", "SAME"},
     {229, 50, 50}},
    {"Mode27b", SweepMirror, 0, 10, [](int score) { return score / 50; }, 1, "sweep_mirror", {"MIRROR"}, {229, 50, 50}},
    {"Mode54", Spikes, 0, 10, nullptr, 3, "spikes", {"Spikes Mode"}, {117, 122, 187}},
    {"Mode55_1", Radical, 1, 10, nullptr, 3, "radical_normal", {"Radical Mode", "NORMAL"}, {0, 140, 158}},
    {"Mode55_2", Radical, 2, 10, nullptr, 3, "radical_faster", {"FASTER"}, {245, 99, 74}},
};
// The name becomes part of the test's name, so it has to be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, Physics, testing::ValuesIn(kCourses), [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace tessaly

namespace tessaly {
namespace {

std::optional<NodeView> stick(const Game& game) {
  for (const NodeView& view : game.tree()) {
    if (view.picture == "stick.png") return view;
  }
  return std::nullopt;
}

TEST(Stick, OnlyTheFingerThatStartedTheStickGrowsItAndItStopsAtItsFullLength) {
  Game game({{"modeNumStick", 1}});
  game.open(ScreenId::Stick);
  game.wait(1s);
  game.down({320, 600}, 1);
  game.tick(20);
  game.down({100, 600}, 2);
  game.tick(10);
  game.up({100, 600}, 2);
  // 35 ticks have passed since the first finger came down; at 0.01 a tick from a start of 0.01 the
  // length is 0.36.
  game.tick(5);
  EXPECT_FLOAT_EQ(stick(game)->scale.x, 0.36f) << "a second finger neither clears nor ends the growth";
  game.tick(98 - 35);
  EXPECT_FLOAT_EQ(stick(game)->scale.x, 0.99f);
  // After 98 ticks the length is 0.99, and five more would give 1.04 without the stop at 1.
  game.tick(5);
  EXPECT_FLOAT_EQ(stick(game)->scale.x, 1.0f);
  game.events();
  game.up({320, 600}, 1);
  game.tick();
  EXPECT_FALSE(showsPanel(game));
  // One tick has already passed since the release, so 59 more make the sixty ticks of a second.
  EXPECT_EQ(ticksUntilPanel(game), 59) << "a stick too long drops the ball, and the panel opens a second later";
}

TEST(Radical, AFingerCountsForTheHalfItCameDownOn) {
  Game game({{"modeNumRadical", 1}});
  game.open(ScreenId::Radical);
  std::optional<NodeView> ball;
  for (const NodeView& view : game.tree()) {
    if (view.showsPicture("sBall_")) ball = view;
  }
  ASSERT_TRUE(ball);
  const auto x = [&] {
    for (const NodeView& view : game.tree()) {
      if (view.picture == ball->picture) return view.position.x;
    }
    return 0.0f;
  };
  // The left half moves the ball 5.5 to the left on each tick, so three ticks take it 16.5 from
  // the middle.
  game.down({100, 300}, 1);
  game.tick(3);
  EXPECT_FLOAT_EQ(x(), kWidth / 2 - 3 * 5.5f);
  // The finger crosses to the right half before it lifts, which must neither turn the ball nor
  // keep it rolling.
  game.move({500, 300}, 1);
  game.up({500, 300}, 1);
  game.tick(3);
  EXPECT_FLOAT_EQ(x(), kWidth / 2 - 3 * 5.5f) << "the ball stops when its only finger lifts, wherever";
  game.down({500, 300}, 2);
  game.down({100, 300}, 3);
  // Finger 3 leads to the left for two ticks, 11 units; once it lifts, finger 2 takes the ball 11
  // back, which leaves it 16.5 left of the middle.
  game.tick(2);
  game.up({100, 300}, 3);
  game.tick(2);
  EXPECT_FLOAT_EQ(x(), kWidth / 2 - 3 * 5.5f - 2 * 5.5f + 2 * 5.5f) << "the last touch leads, then the other half";
}

}  // namespace
}  // namespace tessaly

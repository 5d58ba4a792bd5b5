/*
 * Plays the flying and jumping modes in simulated games and checks what is shown, heard and
 * stored. A parameterised test lets a bot reach each course's goal, then lose, and compares the
 * stored best, coins and play count with the final score. The tests after it mostly tap and tick
 * by hand to pin heights, locks and scoring to the tick. Sounds come from game.events(), which
 * hands over those since its last call, so each read also resets the count.
 */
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
  // Stored only if the mode has a sub-mode key; otherwise the value has no effect.
  int subMode;
  int goal;  ///< The score that shows ten obstacles passed, in every lane.
  int scorePerDiamond;
  int page;
  const char* counter;
  // May be empty: the superset check then passes, and the course tests only score, storage and
  // page.
  std::vector<std::string> texts;
};

void PrintTo(const Course& course, std::ostream* out) { *out << course.name; }

class FlyAndJump : public testing::TestWithParam<Course> {};

TEST_P(FlyAndJump, ABotPassesTenObstaclesAndThePanelPaysAndRemembers) {
  const Course& course = GetParam();
  const Playable& mode = *findPlayable(course.screen);
  for (const std::uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    Game game({}, {.seed = seed});
    if (!mode.subModeKey.empty()) game.set(mode.subModeKey, course.subMode);
    game.open(course.screen);
    const std::unique_ptr<Bot> bot = mode.makeBot(game);
    // Stops on the panel as well, so an early loss ends the wait at once and the next assertion
    // can tell it from success.
    bot->playUntil([&] { return scoreOnScreen(game) >= course.goal || showsPanel(game); });
    ASSERT_FALSE(showsPanel(game)) << "lost at " << scoreOnScreen(game);
    ASSERT_TRUE(bot->loseToPanel());

    // Read after the loss because the score can still change between the goal and the crash. The
    // stored best and coins must match this final number.
    const int score = sharedNumber(game);
    EXPECT_GE(score, course.goal - 5);  // Circle can lose five on the way down.
    EXPECT_THAT(game.texts(), IsSupersetOf(course.texts));
    EXPECT_EQ(game.stored<int>(fmt::format("bestNum{}", course.name)), score);
    // The remainder is dropped: 523 points at 50 a diamond pay 10.
    EXPECT_EQ(game.stored<int>("coins"), score / course.scorePerDiamond);
    EXPECT_EQ(game.stored<int>(fmt::format("PlayNum_{}", course.counter)), 1);
    EXPECT_EQ(returnPage(game), course.page);
  }
}

using enum ScreenId;
// Some sub-modes lie outside the levels of their mode. Ground must treat -3 as its first level and
// 9 as its fourth, while BigJump must play 7 as its first, as the names, which also form the keys,
// show.
const std::vector<Course> kCourses{
    {"Mode17", FlappyNormal, 0, 10, 1, 1, "flappy_normal", {"Flappy Mode", "NORMAL"}},
    {"Mode17b", FlappyAlive, 0, 10, 1, 1, "flappy_alive", {"ALIVE"}},
    {"Mode17c", FlappyHidden, 0, 10, 1, 1, "flappy_hidden", {"HIDDEN"}},
    {"Mode17d", FlappyShift, 0, 10, 1, 1, "flappy_shift", {"SHIFT"}},
    {"Mode39_1", Ground, -3, 10, 1, 2, "ground", {"Ground Mode"}},
    {"Mode39_2", Ground, 2, 10, 1, 2, "ground", {}},
    {"Mode39_3", Ground, 3, 10, 1, 2, "ground", {}},
    {"Mode39_4", Ground, 9, 10, 1, 2, "ground", {}},
    {"Mode48", Up, 0, 10, 1, 2, "up", {"Up Mode"}},
    {"Mode43", Circle, 0, 10, 2, 2, "circle", {"Circle Mode"}},
    {"Mode31_1", Swing, 1, 10, 1, 2, "swing_novice", {"Swing Mode", "NOVICE"}},
    {"Mode31_2", Swing, 2, 10, 1, 2, "swing_master", {"MASTER"}},
    {"Mode23a", JumpingSingle, 0, 260, 50, 1, "jumping_single", {"Jumping Mode", "SINGLE", "m"}},
    {"Mode23b", JumpingDouble, 0, 510, 50, 1, "jumping_double", {"DOUBLE"}},
    {"Mode23c", JumpingTriple, 0, 520, 30, 1, "jumping_triple", {"TRIPLE"}},
    {"Mode23d", JumpingQuadruple, 0, 520, 10, 1, "jumping_quad", {"QUADRUPLE"}},
    {"Mode53", Swap, 0, 170, 20, 3, "swap", {"Swap Mode", "m"}},
    {"Mode37_1", BigJump, 7, 10, 1, 2, "bigjump_single", {"BigJump Mode", "SINGLE"}},
    {"Mode37_2", BigJump, 2, 10, 1, 2, "bigjump_double", {"DOUBLE"}},
    {"Mode37_3", BigJump, 3, 10, 1, 2, "bigjump_triple", {"TRIPLE"}},
};
// GoogleTest needs these names to be unique and made of letters, digits and underscores, so two
// courses can't share a name.
INSTANTIATE_TEST_SUITE_P(, FlyAndJump, testing::ValuesIn(kCourses), [](const auto& test) { return test.param.name; });

/// The balls, whether or not they can be seen.
std::vector<NodeView> balls(const Game& game) {
  std::vector<NodeView> views = game.tree();
  // Erasing keeps the tree's order, so at(0) and at(1) mean the same balls from one call to the
  // next while the scene's order holds.
  std::erase_if(views,
                [](const NodeView& view) { return !view.showsPicture("ball0") && !view.showsPicture("sBall_"); });
  return views;
}

TEST(Flappy, OneTapLiftsTheBallForSeventeenTicks) {
  Game game;
  game.open(FlappyNormal);
  const float start = balls(game).at(0).position.y;
  game.tap(kCenter);
  game.tick(17);
  EXPECT_NEAR(balls(game).at(0).position.y - start, 106.2, 0.05);
  // The lift ends with tick 17; tick 18 already brings the ball down by 1.74, to 104.46 above its
  // start.
  game.tick();
  EXPECT_NEAR(balls(game).at(0).position.y - start, 106.2 - 1.74, 0.05);
}

TEST(Flappy, TheHiddenBallShowsAgainWhenItCrashesAndTheShiftIsAnnounced) {
  Game game({{"isThanksMode17c", false}, {"isThanksMode17d", false}});
  game.open(FlappyHidden);
  findPlayable(FlappyHidden)->makeBot(game)->playFor(5.7s);
  EXPECT_TRUE(game.shows("Warning: The ball is hidding!"));
  // The ball is still in the tree at opacity 0, which is why balls() must not filter by
  // visibility.
  EXPECT_EQ(balls(game).at(0).opacity, 0);
  ticksUntilPanel(game);
  EXPECT_TRUE(balls(game).at(0).isOnScreen());

  game.open(FlappyShift);
  const std::unique_ptr<Bot> bot = findPlayable(FlappyShift)->makeBot(game);
  bot->playFor(4.9s);
  EXPECT_FALSE(game.shows("Speed Up!"));
  // The same bot plays on, so the times add up: no announcement after 4.9 s, but one by 5.1 s.
  bot->playFor(0.2s);
  EXPECT_TRUE(game.shows("Speed Up!"));
  EXPECT_TRUE(bot->playUntil([&] { return game.shows("Slow Down!"); }, 17.4s));
}

// Taps in quick succession carry the ball to the top of the window, which holds it there: a later tap's lift, too,
// is taken back before the frame is drawn.
TEST(FlapScrollers, TheTopOfTheWindowHoldsTheBallThroughEveryTap) {
  for (const ScreenId screen :
       {FlappyNormal, FlappyAlive, FlappyHidden, FlappyShift, Ground, Up, Circle, Mix4, Mix5, HalloweenFlappy}) {
    SCOPED_TRACE(testing::Message() << "screen " << static_cast<int>(screen));
    Game game({{"isThanksMode17c", false},
               {"isThanksMode17d", false},
               {"isThanksMode43", false},
               {"isThanksMixMode5", false}});
    game.open(screen);
    float highest = 0;
    for (int tick = 0; tick < 150 && !showsPanel(game); ++tick) {
      // Taps on ticks 0, 3, 6 and so on, so up to 50 taps fall within the 150 ticks.
      if (tick % 3 == 0) game.tap(kCenter);
      game.tick();
      highest = std::max(highest, balls(game).at(0).position.y);
    }
    // Exact on purpose: a ball that rose above the edge after any tick would raise the maximum,
    // and one that did not get there would leave it lower.
    EXPECT_EQ(highest, kHeight);
  }
}

TEST(Circle, FlyingOverTheRingsCostsPointsAndDiamondsButNeverMoreThanThereAre) {
  // A score of -10 at two points a diamond costs 5: a balance of 20 leaves 15, while 3 would go
  // below zero and stops at 0.
  for (const auto& [balance, left] : {std::pair{20, 15}, std::pair{3, 0}}) {
    Game game({{"isThanksMode43", false}, {"coins", balance}});
    game.open(Circle);
    // The tick runs in the loop's increment, so the score is compared after each tap has had its
    // tick.
    for (int tick = 0; tick < 600 && scoreOnScreen(game) > -10; ++tick, game.tick()) game.tap(kCenter);
    game.wait(0.1s);
    ticksUntilPanel(game);
    game.wait(1s);
    EXPECT_EQ(game.stored<int>("coins"), left);
    EXPECT_EQ(sharedNumber(game), 0);
    EXPECT_EQ(game.stored<int>("bestNumMode43"), std::nullopt);
  }
}

TEST(Ground, EachTapEarnsOneLandingAndTheStartEarnsNone) {
  Game game({{"modeNumGround", 1}});
  game.open(Ground);
  const auto landings = [&] { return std::ranges::count(game.events().sounds, "klubb_kross1.wav"); };
  game.tap(kCenter);
  game.wait(1s);
  EXPECT_EQ(landings(), 1);
  EXPECT_EQ(scoreOnScreen(game), 0);

  game.open(Ground);
  ASSERT_TRUE(findPlayable(Ground)->makeBot(game)->playUntil([&] { return scoreOnScreen(game) == 1; }));
  // Throws away the sounds of the bot's run, so that landings() below counts only the 20 idle
  // ticks.
  game.events();
  const float top = balls(game).at(0).position.y;
  game.tick(20);
  EXPECT_EQ(balls(game).at(0).position.y, top);
  EXPECT_EQ(landings(), 0);
  EXPECT_EQ(scoreOnScreen(game), 1);
}

TEST(Swing, OnlyLaterTapsReverseThePullAndAnUnknownLevelIsAnUncountedNovice) {
  Game game({{"modeNumSwing", 3}});
  game.open(Swing);
  const auto wayAfter = [&](int ticks) {
    game.tap(kCenter);
    game.tick(ticks);
    // Distance from the middle without its sign, so the test does not depend on which side the
    // first tap chooses.
    return std::abs(balls(game).at(0).position.x - kWidth / 2);
  };
  EXPECT_NEAR(wayAfter(10), 18, 0.01);
  // The second tap turns the pull, not the speed: the ball drifts 22 farther out, to 40, in the
  // next ten ticks.
  EXPECT_NEAR(wayAfter(10), 18 + 22, 0.01);  // It has to slow down before it turns.
  ticksUntilPanel(game);
  game.wait(1s);
  EXPECT_TRUE(game.shows("NOVICE"));
  // The raw level 3 is kept in this key although the game plays as novice; the novice counter
  // stays unset.
  EXPECT_EQ(game.stored<int>("playNumberMode31_3_v1_0"), 1);
  EXPECT_EQ(game.stored<int>("PlayNum_swing_novice"), std::nullopt);
}

TEST(Up, TiltSteersBeforeTheFirstTapAndTheBallComesRoundTheEdge) {
  Game game;
  game.open(Up);
  game.tilt({-1, 0});
  game.tick(2);
  // The tilt speeds the ball up, 18 in the first tick and 25.2 in the second, which leaves it at
  // 276.8.
  EXPECT_FLOAT_EQ(balls(game).at(0).position.x, 320 - 18 - 25.2f);
  game.tick(10);
  EXPECT_EQ(balls(game).at(0).position.x, kWidth);
}

TEST(Jumping, EachBandHasItsBallAndAJumpLocksOnlyThat) {
  Game game;
  game.open(JumpingQuadruple);
  const auto jumpsOf = [&](std::initializer_list<float> heights) {
    for (const float y : heights) game.tap({10, y});
    return game.events().sounds.size();
  };
  EXPECT_EQ(jumpsOf({149, 1036}), 0);
  // 150 and 383 lie in one band, so the second of them finds its ball locked; 852 reaches another
  // ball. That makes two sounds for three taps.
  EXPECT_EQ(jumpsOf({150, 383, 852}), 2);
  game.tick(12);
  const std::vector<NodeView> kids = balls(game);
  EXPECT_EQ(kids.at(0).position.y, 170 + 150);
  EXPECT_EQ(kids.at(1).position.y, 404);
  game.tick(20);
  // 32 ticks after its jump the first ball is still locked, so only 384, in the next band, sounds.
  // One tick later 150 works again.
  EXPECT_EQ(jumpsOf({150, 384}), 1);
  game.tick();
  EXPECT_EQ(jumpsOf({150}), 1);
}

TEST(Swap, ASwapCutsAHopShortButNotItsLock) {
  Game game;
  game.open(Swap);
  const auto xAfter = [&](float touchX, int ticks) {
    game.tap({touchX, 100});
    game.tick(ticks);
    const std::vector<NodeView> views = game.tree();
    return std::ranges::find(views, Size{30, 30}, &NodeView::size)->position.x;
  };
  // The first hop peaks at 15 ticks. The tap on the left half then moves the ball across at once,
  // without a hop. A tap at tick 25 is still locked out; the one at tick 30 hops 150 to the left.
  EXPECT_EQ(xAfter(320, 15), 328 + 150);
  EXPECT_EQ(xAfter(319, 10), 282);
  EXPECT_EQ(xAfter(319, 5), 282);
  EXPECT_EQ(xAfter(319, 15), 282 - 150);
}

TEST(DistanceModes, NoStonesAreMadeUnderThePanel) {
  for (const ScreenId screen : {JumpingSingle, JumpingDouble, Swap}) {
    Game game;
    game.open(screen);
    ASSERT_TRUE(findPlayable(screen)->makeBot(game)->loseToPanel());
    game.wait(5s);
    // Counted only after five seconds under the panel; from then on a single added stone would
    // change the number.
    const std::size_t nodes = game.tree().size();
    game.wait(10s);
    EXPECT_EQ(game.tree().size(), nodes);
  }
}

TEST(BigJump, ASetScoresOnceAndOnlyIfEveryLaneIsCleared) {
  for (const auto& [lanesJumped, marks] : {std::pair{1, 1}, std::pair{2, 4}}) {
    Game game({{"modeNumBigJump", 2}, {"isThanksMode37_2", false}});
    game.open(BigJump);
    game.tick(42);
    int toJump = lanesJumped;
    for (const NodeView& view : game.onScreen()) {
      // The size is tested first, so toJump goes down only for nodes of 70 by 70 and the first
      // lanesJumped of them are tapped.
      if (view.size == Size{70, 70} && toJump-- > 0) game.tap(view.box.center());
    }
    game.tick(45);
    EXPECT_EQ(scoreOnScreen(game), lanesJumped == 2 ? 1 : 0);
    EXPECT_EQ(std::ranges::count(game.tree(), 9, &NodeView::tag), marks);
  }
}

TEST(BigJump, StartsAfterItsThanksEvenWhenTheHintIsUsedUp) {
  Game game({{"playNumberMode37_1_v1_0", 1}});
  game.open(BigJump);
  game.wait(2.8s);
  // This read also empties the list, so the last check sees only the sounds made after these 2.8
  // s.
  EXPECT_THAT(game.events().sounds, Not(Contains("break2.mp3")));
  EXPECT_LT(ticksUntilPanel(game), 100);
  EXPECT_THAT(game.events().sounds, testing::ElementsAre("break2.mp3"));
}

}  // namespace
}  // namespace tessaly

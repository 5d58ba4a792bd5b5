/*
 * Checks the DashUp mode with a bot, with taps by hand and with its ball alone on a stage. The
 * parameterised run counts coin sounds and windmill arms while the bot plays, then compares them
 * with the pay and the level. The ending tests make the ball die and count the crash and landing
 * sounds, or measure how near an arm was. Helpers work on one snapshot of the tree, and references
 * they return last only as long as it does.
 */
#include <fmt/core.h>

#include <map>
#include <set>

#include "bots/roster.h"
#include "modes/physics/dash_up.h"
#include "support/play.h"
#include "support/stage.h"

namespace tessaly {
namespace {

using testing::IsSupersetOf;
using Views = std::vector<NodeView>;

constexpr float kMiddle = kHeight / 2;

// The views must contain a ball, for the search result is used without a check.
const NodeView& ballOf(const Views& views) {
  return *std::ranges::find_if(views, [](const NodeView& view) { return view.showsPicture("sBall_"); });
}

/// Only a dead ball is ever above the middle.
bool isDead(const Views& views) { return ballOf(views).position.y > kMiddle + 1; }

/// How many arms turn about each rotor in sight.
std::set<int> armsPerRotor(const Views& views) {
  // Arms of one rotor share its position. Rounding makes tiny float differences fall on the same
  // key, so two arms at 100.0 and 100.2 still count together.
  std::map<std::pair<long, long>, int> rotors;
  for (const NodeView& view : views) {
    // Arms that are hidden or half faded are left out, as they would give a rotor too low or too
    // early a count.
    if (view.picture == "pix2.png" && view.opacity == 255)
      ++rotors[{std::lround(view.position.x), std::lround(view.position.y)}];
  }
  // Keeps each count once: rotors with 2, 3 and 2 arms give {2, 3}.
  std::set<int> counts;
  for (const auto& [rotor, arms] : rotors) counts.insert(arms);
  return counts;
}

int overSounds(const std::vector<std::string>& sounds) {
  return static_cast<int>(std::ranges::count(sounds, "error_piano.mp3"));
}

struct Shaft {
  int subMode;  ///< As stored; one outside the three plays as the first.
  const char* caption;
  const char* counter;
  std::set<int> windmills;  ///< How many arms a rotor may have.
};

void PrintTo(const Shaft& shaft, std::ostream* out) { *out << shaft.caption << shaft.subMode; }

class DashUpRun : public testing::TestWithParam<Shaft> {};

TEST_P(DashUpRun, ABotPassesTenGatesAndEachCoinCaughtPaysTwo) {
  const Shaft& shaft = GetParam();
  Game game({{"modeNumDashUp", shaft.subMode}});
  game.open(ScreenId::DashUp);
  const std::unique_ptr<Bot> bot = findPlayable(ScreenId::DashUp)->makeBot(game);
  int coins = 0;
  std::set<int> windmills;
  // Reading the events uses them up, so every call adds just the new coins, while the set gathers
  // all arm counts seen so far.
  const auto watch = [&] {
    coins += static_cast<int>(std::ranges::count(game.events().sounds, "merge.wav"));
    windmills.merge(armsPerRotor(game.tree()));
  };
  ASSERT_TRUE(bot->playUntil([&] {
    watch();
    return scoreOnScreen(game) >= 10 || showsPanel(game);
  }));
  ASSERT_FALSE(showsPanel(game)) << "lost at " << scoreOnScreen(game);
  ASSERT_TRUE(bot->loseToPanel());
  // Once more after the loss, for coins caught on the way to the panel.
  watch();

  const int score = sharedNumber(game);
  // A stored 0 plays as level 1, so its best score belongs under bestNumMode61_1.
  const int played = shaft.subMode >= 1 && shaft.subMode <= 3 ? shaft.subMode : 1;
  EXPECT_GE(score, 10);
  EXPECT_GT(coins, 0);
  // Equality, not a subset: hard must have shown rotors with two arms and with three, and easy
  // none.
  EXPECT_EQ(windmills, shaft.windmills);
  EXPECT_THAT(game.texts(),
              IsSupersetOf<std::vector<std::string>>({"DashUp Mode", shaft.caption, fmt::format("(+ {})", 2 * coins)}));
  EXPECT_EQ(game.stored<int>(fmt::format("bestNumMode61_{}", played)), score);
  // Three coins pay 6 and must appear on the panel as (+ 6).
  EXPECT_EQ(game.stored<int>("coins"), 2 * coins);
  EXPECT_EQ(game.stored<int>(fmt::format("PlayNum_{}", shaft.counter)), 1);
  EXPECT_EQ(returnPage(game), 3);
}

INSTANTIATE_TEST_SUITE_P(, DashUpRun,
                         testing::Values(Shaft{1, "EASY", "dashup_easy", {}}, Shaft{2, "NORMAL", "dashup_normal", {2}},
                                         Shaft{3, "HARD", "dashup_hard", {2, 3}}, Shaft{0, "EASY", "dashup_easy", {}}),
                         [](const auto& test) { return fmt::format("{}{}", test.param.caption, test.param.subMode); });

/// Blunders until the ball dies, and gives the screen just before.
Views blunderToDeath(Bot& bot, Game& game) {
  Views before = game.tree();
  for (int tick = 0; tick < 3600 && !isDead(game.tree()); ++tick) {
    // Taken before the blunder and the tick, so at the end it holds the last screen with the ball
    // alive.
    before = game.tree();
    bot.blunder();
    game.tick();
  }
  // An ASSERT would not compile here, since it returns void from a function that has a result.
  EXPECT_TRUE(isDead(game.tree()));
  return before;
}

// However many bars a ball meets at once, it dies once; it is heard again where it lands.
TEST(DashUpEnding, AClosingPairKillsOnceAndTheFallIsHeardOnlyOnTheGround) {
  Game game({{"modeNumDashUp", 1}, {"isThanksMode61_1", false}});
  game.open(ScreenId::DashUp);
  const std::unique_ptr<Bot> bot = findPlayable(ScreenId::DashUp)->makeBot(game);
  // Drops the sounds of the opening, so that the counts below start at the crash.
  game.events();
  blunderToDeath(*bot, game);
  EXPECT_EQ(overSounds(game.events().sounds), 1) << "one sound at the crash";
  ASSERT_TRUE(bot->loseToPanel());
  EXPECT_EQ(overSounds(game.events().sounds), 1) << "one at the landing";

  Game falling({{"modeNumDashUp", 1}, {"isThanksMode61_1", false}});
  falling.open(ScreenId::DashUp);
  falling.tick();
  // The only tap in this game; after it the ball is left to fall without touching a gate, which
  // the score of 0 confirms.
  falling.tap({320, 700});
  falling.events();
  for (int tick = 0; tick < 300 && !isDead(falling.tree()); ++tick) falling.tick();
  EXPECT_EQ(overSounds(falling.events().sounds), 0) << "the fall itself is silent";
  EXPECT_LT(ticksUntilPanel(falling), 120);
  EXPECT_EQ(overSounds(falling.events().sounds), 1);
  EXPECT_EQ(sharedNumber(falling), 0);
}

TEST(DashUpEnding, TheTipOfAnArmKills) {
  Game game({{"modeNumDashUp", 2}, {"isThanksMode61_2", false}});
  game.open(ScreenId::DashUp);
  const std::unique_ptr<Bot> bot = findPlayable(ScreenId::DashUp)->makeBot(game);
  const auto nextIsWindmill = [&] {
    const Views views = game.tree();
    const float y = ballOf(views).position.y;
    const NodeView* next = nullptr;
    for (const NodeView& view : views) {
      const bool isObstacle = (view.picture == "pix1.png" && view.z == 1) || view.picture == "pix2.png";
      // Picks the lowest obstacle more than 60 above the ball. With the ball at 500, one at 550 is
      // passed over and one at 600 chosen.
      if (isObstacle && view.position.y > y + 60 && (!next || view.position.y < next->position.y)) next = &view;
    }
    return next && next->picture == "pix2.png";
  };
  ASSERT_TRUE(bot->playUntil(nextIsWindmill));
  const Views before = blunderToDeath(*bot, game);

  const Vec2 ball = ballOf(before).box.center();
  float nearest = kHeight;
  for (const NodeView& view : before) {
    // The parent is tested first because a node without one has a negative index, which at() would
    // reject with an exception.
    if (view.parent >= 0 && before.at(view.parent).picture == "pix2.png")
      nearest = std::min(nearest, (view.box.origin - ball).length());
  }
  EXPECT_LT(nearest, 50 + 20) << "no tip came near";
  ASSERT_TRUE(bot->loseToPanel());
  EXPECT_GE(sharedNumber(game), 1);
}

TEST_F(Stage, ABallThatFallsPastTheWholeGroundInOneLongStepHasReachedIt) {
  auto& ground =
      scene().add<Sprite>({.at = Vec2{0, 0}, .anchor = anchor::kBottomLeft, .scale = Scale{640, 125}}, "pix1.png");
  auto& ball = scene().add<Ball61>({.at = Vec2{320, 175}});
  // At 3000 a second, a step of 0.1 s carries the ball about 300 down, from 175 to far below the
  // ground. The boxes overlap neither before nor after, so hasReached() can't rely on an overlap.
  ball.velocity = {0, -3000};
  EXPECT_FALSE(ball.hasReached(ground));
  ball.step(0.1f);
  EXPECT_FALSE(ball.boundingBox().intersects(ground.boundingBox()));
  EXPECT_TRUE(ball.hasReached(ground));
}

}  // namespace
}  // namespace tessaly

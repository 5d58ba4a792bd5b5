/*
 * Plays the five forms of the shooting game with a bot that aims at tiles on the screen. The
 * parameterised tests run the same steps on each form: a long run to a miss, the start of the
 * stream at the first touch, and touches level with the muzzle. The Fire fixture leaves the choice
 * of the screen to its tests and covers what single forms do, such as bombs or limited bullets.
 * Both fixtures drop the events of the opening, so sounds found later belong to play.
 */
#include "bots/fire_bot.h"
#include "support/play.h"
#include "support/stream.h"

namespace tessaly {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using enum ScreenId;

constexpr Rgb kFirePanel{69, 184, 183};

struct Variant {
  ScreenId screen;
  const char* bestKey;
  const char* counter;
  const char* caption;
  int columns;
  // Units the stream falls on the first tick; each later tick adds speedStep once more.
  float startSpeed;
  float speedStep;
  int pointsPerDiamond;
};

void PrintTo(const Variant& variant, std::ostream* out) { *out << variant.bestKey; }

class FireModes : public testing::TestWithParam<Variant> {
 protected:
  FireModes() {
    game.open(GetParam().screen);
    game.wait(1s);
    game.events();
  }

  int bullets() const {
    return static_cast<int>(
        std::ranges::count_if(game.onScreen(), [](const NodeView& view) { return view.showsPicture("sBall"); }));
  }

  Game game;
  FireBot bot{game};
};

TEST_P(FireModes, ABotShootsThirtyTilesAndAMissLeadsToThePanel) {
  const Variant& variant = GetParam();
  ASSERT_TRUE(bot.playUntil([&] { return scoreOnScreen(game) >= 30; }, 60s));
  // The bot stops here, so the loop below ticks on until an unshot tile ends the run.
  ASSERT_THAT(game.events().sounds, Not(Contains("error_piano.mp3")));
  while (std::ranges::count(game.events().sounds, "error_piano.mp3") == 0) game.tick();
  EXPECT_EQ(ticksUntilPanel(game), 72);
  game.wait(1.5s);

  const int score = sharedNumber(game);
  EXPECT_GE(score, 30);
  EXPECT_THAT(game.texts(), IsSupersetOf({"Fire Mode", variant.caption}));
  EXPECT_EQ(panelColor(game), kFirePanel);
  EXPECT_TRUE(game.shows("fireBg.png"));
  EXPECT_EQ(game.find(std::to_string(score)).value().color, kBlack);
  EXPECT_EQ(game.stored<int>(variant.bestKey), score);
  // Whole diamonds only: 30 points pay 6 at 5 points each, but 1 at 30 points each.
  EXPECT_EQ(game.stored<int>("coins"), score / variant.pointsPerDiamond);
  EXPECT_EQ(game.stored<int>(std::string("PlayNum_fire_") + variant.counter), 1);
  EXPECT_EQ(returnPage(game), 1) << "the first mode page";
}

TEST_P(FireModes, TheFirstTouchStartsItsOwnStreamAndFires) {
  const Variant& variant = GetParam();
  const std::vector<SeenTile> tiles = seenTiles(game);
  ASSERT_FALSE(tiles.empty());
  EXPECT_FLOAT_EQ(tiles.front().view.size.width, kWidth / static_cast<float>(variant.columns));
  const float before = tiles.front().view.position.y;
  game.tap({kWidth / 2, 900});
  EXPECT_GE(bullets(), 1);
  EXPECT_FALSE(game.shows("Shoot"));
  game.tick(8);
  // Tick i moves the stream by startSpeed + i * speedStep with i from 0 to 7, and those i add up
  // to 28; for FireBomb that gives 64 + 0.084.
  EXPECT_NEAR(before - seenTiles(game).front().view.position.y, 8 * variant.startSpeed + 28 * variant.speedStep, 0.002);
}

TEST_P(FireModes, ATouchLevelWithTheMuzzleSendsNothingToInfinity) {
  const Vec2 muzzle = bot.cannon().value();
  // At or near the muzzle's height the vertical part of the aim is zero or tiny, and dividing by
  // it would give infinite or undefined numbers.
  for (const Vec2 off : {Vec2{0, 0}, Vec2{0, 0.4f}, Vec2{150, 0.4f}, Vec2{-150, -0.4f}}) game.tap(muzzle + off);
  game.tick(30);
  for (const NodeView& view : game.tree()) {
    EXPECT_TRUE(std::isfinite(view.box.left()) && std::isfinite(view.box.bottom()) && std::isfinite(view.rotation))
        << view.picture.value_or("");
  }
}

INSTANTIATE_TEST_SUITE_P(
    , FireModes,
    testing::Values(Variant{FireBomb, "bestNumMode25", "bomb", "BOMB", 6, 8, 0.003f, 5},
                    Variant{FireMarksman, "bestNumMode25b", "marksman", "MARKSMAN", 6, 8, 0.005f, 5},
                    Variant{FireFree, "bestNumMode25c", "free", "FREE", 8, 8, 0.004f, 20},
                    Variant{FireRepeater, "bestNumMode25d", "repeater", "REPEATER", 10, 8, 0.004f, 30},
                    Variant{FireMoving, "bestNumMode25e", "moving", "MOVING", 8, 7, 0.002f, 5}),
    [](const auto& test) { return std::string(test.param.bestKey); });

class Fire : public testing::Test {
 protected:
  // Has to come first in each test, as the fixture itself opens no screen.
  void open(ScreenId screen) {
    game.open(screen);
    game.wait(1s);
    game.events();
  }
  int bullets() const {
    return static_cast<int>(
        std::ranges::count_if(game.onScreen(), [](const NodeView& view) { return view.showsPicture("sBall"); }));
  }

  Game game;
  FireBot bot{game};
};

TEST_F(Fire, ShootingABombEndsTheRunWithoutItsScore) {
  open(FireBomb);
  // Kept outside the predicate, which can run many times, so the tile found last is still at hand
  // for the shot.
  std::optional<SeenTile> bomb;
  ASSERT_TRUE(bot.playUntil([&] {
    for (const SeenTile& tile : seenTiles(game)) {
      if (tile.view.color == kRed && tile.view.box.center().y > 600 && tile.view.box.center().y < 900) bomb = tile;
    }
    return bomb && bot.aimAt(*bomb);
  }));
  game.wait(0.1s);
  game.tap(bot.aimAt(*bomb).value());
  while (std::ranges::count(game.events().sounds, "error_piano.mp3") == 0) game.tick();
  EXPECT_FALSE(game.shows("numBg.png"));

  // The bomb blinks alone: a darker line of its own takes the place of its row's.
  const std::vector<NodeView> tree = game.tree();
  const auto line =
      std::ranges::find_if(tree, [](const NodeView& view) { return isRowLine(view) && view.size.height == 1; });
  ASSERT_NE(line, tree.end());
  EXPECT_EQ(line->position.x, -kWidth);
  EXPECT_EQ(line->color, kBlack);
  EXPECT_EQ(line->opacity, 150);
  EXPECT_EQ(line->z, 1);
  // The bomb has the same parent and the same y as the black line, so the two belong together.
  EXPECT_TRUE(std::ranges::any_of(tree, [&](const NodeView& view) {
    return view.parent == line->parent && view.color == kRed && view.position.y == line->position.y;
  }));
  // 96 ticks are 1.6 s, longer than the 72 after a plain miss.
  EXPECT_EQ(ticksUntilPanel(game), 96);
}

TEST_F(Fire, TheMarksmanSpendsABulletOnlyOnAShotThatFliesAndStopsAfterTheHundredth) {
  open(FireMarksman);
  const Vec2 muzzle = bot.cannon().value();
  // Aims below the muzzle: no shot flies and the counter stays at 100.
  game.tap(muzzle + Vec2{100, -50});
  EXPECT_TRUE(game.shows("100"));
  game.tap({0, kHeight});
  EXPECT_TRUE(game.shows("99"));
  // With the shot above these make exactly 100.
  for (int shot = 0; shot < 99; ++shot) game.tap({0, kHeight});
  // Emptied first, so that the sound has to come from the next tick.
  game.events();
  game.tick();
  EXPECT_THAT(game.events().sounds, Contains("error_piano.mp3"));
  EXPECT_FALSE(game.shows("numBgs.png"));
  game.wait(0.1s);
  EXPECT_TRUE(game.shows("Out of Ammo!"));
  EXPECT_EQ(ticksUntilPanel(game), 84);
}

TEST_F(Fire, TheRepeaterFiresTwoAtOnceButNothingFromBelowItsBridge) {
  open(FireRepeater);
  game.tap({kWidth / 2, 100});
  EXPECT_EQ(bullets(), 0);
  game.tap({kWidth / 2, 900});
  EXPECT_EQ(bullets(), 2);
}

TEST_F(Fire, MovingTilesJumpOnlyOnceTheStreamRuns) {
  open(FireMoving);
  game.wait(2s);
  EXPECT_THAT(game.events().sounds, Not(Contains("teleport2.mp3")));
  // After two idle seconds without a jump, 1.5 s of play are enough for one, so it is the running
  // stream that sets the tiles jumping.
  bot.playFor(1.5s);
  EXPECT_THAT(game.events().sounds, Contains("teleport2.mp3"));
}

}  // namespace
}  // namespace tessaly

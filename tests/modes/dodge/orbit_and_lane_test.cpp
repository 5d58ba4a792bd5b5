/*
 * Plays the modes with a ball, a planet or a wheel, first through a table of goals for a bot, then
 * in single tests of the details that set a mode apart. The table test hands playCourse a check
 * that runs on the finished game and compares payout, storage and panel. The other tests rebuild
 * expected values themselves, such as the random slots of the planets, or count calls to the host.
 * As reading the events also empties them, one reading serves one question.
 */
#include <fmt/core.h>

#include <cmath>
#include <numbers>
#include <set>

#include "bots/dodge_bots.h"
#include "engine/core/random.h"

#include "support/course.h"

namespace tessaly {
namespace {

using testing::IsSupersetOf;

// One mode with the score its bot has to reach and what the panel and the storage have to hold
// afterwards.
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
  playCourse(course.screen, course.subMode, course.goal, scoreOnScreen, [&](Game& game, int score) {
    const std::vector<std::string> texts = game.texts();
    const auto award = std::ranges::find_if(texts, [](const std::string& text) { return text.starts_with("(+ "); });
    // The award reads like "(+ 8)", so the number starts at the fourth character and stoi stops at
    // the bracket. A panel without an award means that nothing was paid.
    const int paid = award == texts.end() ? 0 : std::stoi(award->substr(3));
    EXPECT_THAT(texts, IsSupersetOf(course.texts));
    EXPECT_EQ(game.stored<int>(course.name), score);
    EXPECT_EQ(game.stored<int>("coins").value_or(0), paid);
    // With a rate the payout follows from the score, 5 / 4 = 1 for the easy Tmove; without one it
    // can be compared with the stored coins alone.
    if (course.scorePerDiamond > 0) {
      EXPECT_EQ(paid, score / course.scorePerDiamond);
    }
    if (*course.counter) {
      EXPECT_EQ(game.stored<int>(fmt::format("PlayNum_{}", course.counter)), 1);
    }
    EXPECT_EQ(returnPage(game), course.page);
  });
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
  // "bestNumMode65_1" becomes "bestNumMode651". The names have to stay different from each other
  // after the underscores are gone.
  std::erase(name, '_');
  return name;
});

}  // namespace
}  // namespace tessaly

namespace tessaly {
namespace {

using testing::Contains;
using testing::Each;

constexpr Rgb kLoserRed{229, 50, 50};
constexpr Rgb kWinnerBlue{0, 112, 238};

int hostCalls(Game& game, std::string_view method) {
  // Empties the events, sounds included, so a second call tells only of what came after the first.
  const std::vector<HostCall> calls = game.events().host;
  return static_cast<int>(std::ranges::count(calls, method, &HostCall::method));
}

TEST(SurferVersus, TheFirstBallToMeetABlockLosesAndEachPlayerGetsAHalfPanelTurnedToThem) {
  Game game({{"retryNum_v1_0", 0}, {"adsPopUpTime", 0.1f}});
  game.open(ScreenId::SurferVersus);
  // The bottom player knocks the blocks back; the top one never does.
  ASSERT_TRUE(findPlayable(ScreenId::SurferVersus)->makeBot(game)->playToPanel());

  std::vector<NodeView> halves;
  for (const NodeView& view : game.onScreen()) {
    // A half panel is told by its size and full opacity, which keeps other coloured nodes out of
    // the count.
    if (view.kind == "color" && view.size == Size{kWidth, kHeight / 2} && view.opacity == 255) halves.push_back(view);
  }
  ASSERT_EQ(halves.size(), 2u);
  for (const NodeView& half : halves) {
    const bool isTop = half.box.bottom() >= kHeight / 2 - 1;
    EXPECT_EQ(half.color, isTop ? kLoserRed : kWinnerBlue);
    EXPECT_EQ(half.rotation, isTop ? 180 : 0);
  }
  EXPECT_TRUE(game.shows("win.png"));
  EXPECT_TRUE(game.shows("lose.png"));
  // Two results: counted twice, and two interstitials asked for.
  EXPECT_EQ(game.stored<int>("retryNum_v1_0"), 2);
  // Discards the host calls of the first match, so the two counted below belong to the second.
  game.events();
  game.open(ScreenId::SurferVersus);
  ASSERT_TRUE(findPlayable(ScreenId::SurferVersus)->makeBot(game)->loseToPanel());
  EXPECT_EQ(hostCalls(game, "showInterstritial"), 2);
}

/// The slots of each planet's blocks that are out of the planet, bottom planet first, each in its planet's own turn.
std::array<std::set<int>, 2> blocksOut(const Game& game) {
  std::array<std::set<int>, 2> out;
  for (const NodeView& view : game.tree()) {
    if (view.picture != "box65.png") continue;
    const std::size_t player = view.box.center().y < kHeight / 2 ? 0 : 1;
    const Vec2 way = view.box.center() - Vec2{kWidth / 2, player == 0 ? kHeight / 4 : 3 * kHeight / 4};
    // Dividing by 0.7 turns the distance on the screen back into the planet's own scale, where
    // blocks closer than 160 count as still inside.
    if (way.length() / 0.7f < 160) continue;
    // With x given first, the angle runs clockwise from straight up. The top planet is turned by
    // half a round, hence its 180; the 360 keeps the bottom one's angles positive. A slot is 15
    // degrees wide, so a block straight above the bottom planet gives 360 / 15 = 24, and the
    // remainder makes it slot 0.
    const double degrees = std::atan2(way.x, way.y) * 180 / std::numbers::pi + (player == 0 ? 360 : 180);
    out[player].insert(static_cast<int>(std::lround(degrees / 15)) % 24);
  }
  return out;
}

TEST(SurferVersus, EachPlanetArmsTheSlotsOfItsOwnDrawFromTheSameSeed) {
  Game game;
  game.open(ScreenId::SurferVersus);
  game.tick(3);
  const std::uint64_t seconds = static_cast<std::uint64_t>(game.context().clock.secondsSince1970());
  const std::unique_ptr<Bot> players = makeSurferPairBot(game);

  // Within the first round every block of the first batch comes out, and the next batch is not yet drawn.
  std::array<std::set<int>, 2> seen;
  for (int tick = 0; tick < 220; ++tick) {
    players->play();
    game.tick();
    // Gathers the slots over the whole time, as a block need not be out at the same moment as the
    // others.
    for (std::size_t player = 0; player < seen.size(); ++player) seen[player].merge(blocksOut(game)[player]);
  }
  ASSERT_FALSE(showsPanel(game));

  // Both batches reseed from the same second. The bottom one scales a draw down to the seventeen armable slots, the
  // top one takes its remainder by seventeen.
  const auto firstBatch = [seconds](auto slotOf) {
    Random draws;
    draws.reseed(seconds);
    // The set drops repeated slots, so drawing goes on until three different ones are found.
    std::set<int> slots;
    while (slots.size() < 3) slots.insert(slotOf(draws));
    return slots;
  };
  const std::set<int> bottom = firstBatch([](Random& draws) { return draws.getRandomNumber(7, 24); });
  const std::set<int> top = firstBatch([](Random& draws) { return draws.next() % 17 + 7; });
  // If both ways of drawing gave the same slots, the checks below could not tell one planet's rule
  // from the other's.
  ASSERT_NE(bottom, top);
  EXPECT_EQ(seen[0], bottom);
  EXPECT_EQ(seen[1], top);
}

TEST(Narrow, ASwipeMovesTheBallByItsStepTimesOnePointThreeUpToTheEdges) {
  Game game;
  game.open(ScreenId::Narrow);
  const auto ballX = [&] { return game.find("ball67.png")->position.x; };
  game.down({300, 150});
  game.move({400, 150});
  // 100 points of the finger move the ball by 100 * 1.3 = 130.
  EXPECT_FLOAT_EQ(ballX(), kWidth / 2 + 130);
  // Another 200 would add 260 and carry the ball past the edge, so it has to stop there; the way
  // back is cut off at 0 likewise.
  game.move({600, 150});
  EXPECT_FLOAT_EQ(ballX(), kWidth);
  game.move({10, 150});
  EXPECT_FLOAT_EQ(ballX(), 0);
}

TEST(TmoveAndSpring, ShareOneCountOfResultsBetweenInterstitialsAndTheirShareRates) {
  // The count starts at 3 with a limit of 5: the result in Tmove makes it 4 without an
  // interstitial, and the one in Spring reaches 5, asks for it and starts again from 0.
  Game game({{"maxRetryNumforAds", 5}, {"currentRetryNum", 3}, {"adsPopUpTime", 0.1f}});
  game.open(ScreenId::Tmove);
  ASSERT_TRUE(findPlayable(ScreenId::Tmove)->makeBot(game)->loseToPanel());
  EXPECT_EQ(game.stored<int>("currentRetryNum"), 4);
  EXPECT_EQ(hostCalls(game, "showInterstritial"), 0);

  game.open(ScreenId::Spring);
  ASSERT_TRUE(findPlayable(ScreenId::Spring)->makeBot(game)->loseToPanel());
  EXPECT_EQ(game.stored<int>("currentRetryNum"), 0);
  EXPECT_EQ(hostCalls(game, "showInterstritial"), 1);

  game.press("button_share.png");
  game.wait(0.5s);
  EXPECT_EQ(hostCalls(game, "rate"), 1);
  EXPECT_EQ(game.stored<bool>("PingFen_TSY_v1_0"), true);
}

TEST(Ring, AfterTheHitTheBallAndTheScoreStandWhileBlocksAndAShieldStillComeUntilThePanel) {
  Game game;
  game.open(ScreenId::Ring);
  const std::unique_ptr<Bot> bot = makeRingBot(game);
  // Blocks and other balls can share a picture, so a colour may be given to narrow the count.
  const auto count = [&](const char* picture, std::optional<Rgb> color = {}) {
    return std::ranges::count_if(
        game.tree(), [&](const NodeView& view) { return view.picture == picture && (!color || view.color == *color); });
  };
  constexpr Rgb kBall{36, 200, 0};
  constexpr Rgb kBlock{246, 1, 58};
  const auto ball = [&] {
    const std::vector<NodeView> tree = game.tree();
    return std::ranges::find(tree, kBall, &NodeView::color)->box.center();
  };
  bot->play();
  bot->playFor(4s);
  // The first shield is due 5 s after the first tap, so the run has to end within the second before it.
  int ticks = 240;
  const auto hit = [&] { return std::ranges::count(game.events().sounds, "error_piano.mp3") > 0; };
  for (; ticks < 300 && !hit(); ++ticks) {
    // Tries to lose in each tick, since the hit has to come before tick 300, when the first shield
    // is due.
    bot->blunder();
    game.tick();
  }
  ASSERT_LT(ticks, 300) << "the run goes on past its fifth second";
  EXPECT_EQ(count("fangyu.png"), 0);
  const Vec2 hitAt = ball();
  const int score = scoreOnScreen(game);
  const auto blocks = count("ball64.png", kBlock);

  // 57 ticks stop just short of the panel, which has to follow within four more. New blocks and
  // the shield have to appear in this time while ball and score stay as they were.
  game.wait(0.95s);
  EXPECT_FALSE(showsPanel(game));
  EXPECT_EQ(count("fangyu.png"), 1);
  EXPECT_GT(count("ball64.png", kBlock), blocks);
  EXPECT_EQ(ball(), hitAt);
  EXPECT_EQ(scoreOnScreen(game), score);
  EXPECT_LE(ticksUntilPanel(game), 4);
}

TEST(Wheel, TurnsFromTheStartAndFromTheFirstTouchPlaysANoteEveryFifthOfASecondWithNothingToScore) {
  for (const int subMode : {1, 2}) {
    Game game({{"modeNumWheel", subMode}});
    game.open(ScreenId::Wheel);
    const auto turn = [&] { return game.find("bigBallWhite.png")->rotation; };
    std::vector<float> turns;
    // The wheel turns untouched for 400 ticks. It starts at 315 and has to pass through exactly 0
    // without showing 360, so the angle wraps round.
    for (int tick = 0; tick < 400; ++tick, game.tick()) turns.push_back(turn());
    EXPECT_EQ(turns.front(), 315);
    EXPECT_THAT(turns, Each(testing::Lt(360)));
    EXPECT_THAT(turns, Contains(0));
    EXPECT_TRUE(game.events().sounds.empty());

    game.down({100, 500});
    game.wait(2s);
    // The finger stays down for the 2 s, and a note in each fifth of a second makes ten.
    EXPECT_EQ(game.events().sounds.size(), 10u);
    EXPECT_FALSE(showsPanel(game));
    EXPECT_THAT(game.texts(), Contains("0"));
    game.up({100, 500});
  }
}

}  // namespace
}  // namespace tessaly

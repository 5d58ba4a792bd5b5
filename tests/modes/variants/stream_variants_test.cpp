/*
 * Plays the variants of the stream modes with a bot and checks their speed, tolerance, scoring and
 * panel, and then the twist of each mode. Two tests run over a table with one row for each
 * variant; the others keep small tables of cases or drive a single screen. Most of them advance
 * the game in exact steps, of one tick or a stated time, and read the tiles, the angle or the
 * labels from the screen in between. The expected values therefore depend on the sum of the time
 * played so far, and an added step shifts the checks after it.
 */
#include <fmt/core.h>

#include <set>

#include "support/play.h"
#include "support/stream.h"

namespace tessaly {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using enum ScreenId;

struct Variant {
  const char* bestKey;
  ScreenId screen;
  // Distance that the stream moves in its first tick.
  float startSpeed;
  float speedStep;  ///< Of the first eight ticks.
  // How far past the edge of the first tile a tap still takes it.
  float tolerance;  ///< Along the stream.
  Rgb panel;
  // Must not be 0, as the score is divided by it.
  int pointsPerDiamond;
  int page;
  const char* counter;  ///< Empty where no play is counted.
  std::vector<std::string> texts;
};

void PrintTo(const Variant& variant, std::ostream* out) { *out << variant.bestKey; }

class Variants : public testing::TestWithParam<Variant> {};

// Twenty seconds take every variant through its twist: its first turns, hops and swings.
TEST_P(Variants, ABotLivesThroughTheTwistScoresAndAMissLeadsToThePanel) {
  const Variant& variant = GetParam();
  Stream stream(variant.screen);
  Game& game = stream.game;
  stream.bot.playFor(20s);
  ASSERT_THAT(game.events().sounds, Not(Contains("error_piano.mp3")));

  while (std::ranges::count(game.events().sounds, "error_piano.mp3") == 0) game.tick();
  // Counted from the tick that sounded the error, which is why the loop above reads the sounds
  // after each single tick. The bot has stopped by then, so an untapped tile brings the miss.
  EXPECT_EQ(ticksUntilPanel(game), 72);
  game.wait(1.5s);

  const int score = sharedNumber(game);
  EXPECT_GE(score, 30);
  EXPECT_THAT(game.texts(), IsSupersetOf(variant.texts));
  EXPECT_EQ(panelColor(game), variant.panel);
  EXPECT_EQ(game.stored<int>(variant.bestKey), score);
  // Integer division: a score of 37 is worth 7 coins at 5 points each, 18 at 2 and 4 at 8.
  EXPECT_EQ(game.stored<int>("coins"), score / variant.pointsPerDiamond);
  if (*variant.counter) {
    EXPECT_EQ(game.stored<int>(fmt::format("PlayNum_{}", variant.counter)), 1);
  }
  EXPECT_EQ(returnPage(game), variant.page);
}

TEST_P(Variants, HasItsOwnToleranceAndSpeed) {
  const Variant& variant = GetParam();
  const bool runsDown = variant.screen != Side && variant.screen != SideLeftAndRight;
  // Below the first tile lies only the start bar, which takes no taps; beside it, in a sideways stream, only the bar
  // and the lanes of other tiles.
  for (const float beyond : {0.5f, -0.5f}) {
    // A new stream for each tap, because the one that hits starts the run.
    Stream stream(variant.screen);
    const Vec2 start = stream.game.find("Start").value().box.center();
    const Size cell = seenTiles(stream.game).at(0).view.size;
    if (runsDown) {
      // Half a unit on either side of the limit: for a cell 200 high with a tolerance of 100, a
      // tap 200.5 below the middle misses and one 199.5 below it takes the tile. After the miss
      // nothing runs, so there is no speed to measure.
      stream.game.tap(start - Vec2{0, cell.height / 2 + variant.tolerance + beyond});
      ASSERT_EQ(stream.game.shows("Start"), beyond > 0);
      if (beyond > 0) continue;
    } else {
      stream.game.tap(start);
    }

    const auto along = [&](const SeenTile& tile) { return runsDown ? tile.view.position.y : tile.view.position.x; };
    const float before = along(seenTiles(stream.game).at(0));
    stream.game.tick(8);
    // The first tick moves at the start speed and each later one a step faster, so eight ticks add
    // 0 + 1 + ... + 7 = 28 steps. TurningNormal moves 8 * 15 + 28 * 0.003 = 120.084. The first
    // tile seen has to be the same one before and after.
    EXPECT_NEAR(before - along(seenTiles(stream.game).at(0)), 8 * variant.startSpeed + 28 * variant.speedStep, 0.002);
    // The sideways streams are started by a plain tap, without trying the tolerance, so a second
    // pass would only repeat the first.
    if (!runsDown) break;
  }
}

constexpr Rgb kTurningBlue{65, 105, 205};
constexpr Rgb kCatchMeOrange{245, 126, 34};
constexpr Rgb kSideMagenta{209, 50, 185};
constexpr Rgb kUpDownTeal{46, 103, 129};
// A variant is a screen of its own here, with no sub mode to set. The keys double as test names,
// so they have to stay unique.
const std::vector<Variant> kVariants{
    {"bestNumMode24", TurningNormal, 15, 0.003f, 100, kTurningBlue, 5, 1, "turning_normal", {"Turning Mode", "NORMAL"}},
    {"bestNumMode24b", TurningFaster, 20, 0.005f, 100, kTurningBlue, 5, 1, "turning_faster", {"FASTER"}},
    {"bestNumMode24c", TurningInferno, 15, 0.005f, 70, kTurningBlue, 5, 1, "turning_inferno", {"INFERNO"}},
    {"bestNumMode21",
     CatchMeSingle,
     13,
     0.001f,
     80,
     kCatchMeOrange,
     2,
     2,
     "catchme_single",
     {"CatchMe Mode", "SINGLE"}},
    {"bestNumMode21b", CatchMeDouble, 13, 0.001f, 80, kCatchMeOrange, 1, 2, "catchme_double", {"DOUBLE"}},
    {"bestNumMode18", Side, 12, 0.002f, 100, kSideMagenta, 5, 1, "side", {"Side Mode"}},
    {"bestNumMode18c", SideLeftAndRight, 10, 0.001f, 100, kSideMagenta, 5, 1, "", {"Side Mode"}},
    {"bestNumMode20", UpDownNormal, 10, 0.05f, 150, kUpDownTeal, 5, 1, "updown_normal", {"Up&Down Mode", "NORMAL"}},
    {"bestNumMode20b", UpDownDisco, 10, 0.05f, 150, kUpDownTeal, 5, 1, "updown_disco", {"DISCO"}},
    {"bestNumMode11", DoubleClassic, 15, 0.005f, 60, Rgb{151, 189, 104}, 8, 1, "double_classic", {"Double Mode"}},
    {"bestNumMode11b", DoubleTwins, 15, 0.005f, 60, Rgb{255, 41, 77}, 8, 1, "double_twins", {"TWINS"}},
    {"bestNumMode15b", FrozenIce, 15, 0.005f, 80, Rgb{22, 180, 226}, 5, 1, "frozen_ice", {"Frozen Mode", "ICE"}},
};
INSTANTIATE_TEST_SUITE_P(, Variants, testing::ValuesIn(kVariants), [](const auto& test) { return test.param.bestKey; });

/// The angle of the whole game.
float turnOf(const Game& game) { return game.tree().at(1).rotation; }

TEST(Turning, TheNoticeComesBeforeTheFirstTurnAndTheScoreEndsEveryTurnUprightAtTheTop) {
  struct Case {
    ScreenId screen;
    Seconds notice;
    Seconds every;
    Seconds turn;
  };
  // The steps add up to fixed times. TurningNormal is silent until a tick before 2 s and shows the
  // notice at 2 s; it is upright until a tick before 5 s, at 180 degrees at 5.5 s and at 360 at
  // 10.5 s.
  for (const Case& each :
       {Case{TurningNormal, 2s, 5s, 0.5s}, Case{TurningFaster, 0.8s, 2.5s, 0.3s}, Case{TurningInferno, 2s, 5s, 0.4s}}) {
    Stream stream(each.screen);
    stream.bot.playFor(each.notice - kTick);
    EXPECT_FALSE(stream.game.shows("Notice: Turning around!"));
    stream.bot.playFor(kTick);
    EXPECT_TRUE(stream.game.shows("Notice: Turning around!"));
    stream.bot.playFor(each.every - each.notice - kTick);
    EXPECT_EQ(turnOf(stream.game), 0);
    stream.bot.playFor(each.turn + kTick);
    EXPECT_EQ(turnOf(stream.game), 180);
    EXPECT_GT(scoreOnScreen(stream.game), 0);
    // Half a turn makes the tiles run up the screen, and the bot has to follow.
    EXPECT_EQ(stream.bot.onwards(), Vec2(0, 1));
    stream.bot.playFor(each.every);
    EXPECT_EQ(turnOf(stream.game), 360);
    EXPECT_EQ(stream.bot.onwards(), Vec2(0, -1));
  }
}

// Turning and Side's left-and-right start a turn that finds the field at 360° from 0°; the Arcade mix counts its turns
// on. Either way the field turns smoothly, half a round at a time.
TEST(Turning, OverManyTurnsTheFieldNeverJumpsAndItsAngleStaysWithinARoundWhereItIsSetBack) {
  struct Case {
    const char* name;
    ScreenId screen;
    Seconds first;
    Seconds every;
    Seconds turn;
    bool setBack;
  };
  for (const Case& each :
       {Case{"Mode24", TurningNormal, 5s, 5s, 0.5s, true}, Case{"Mode24b", TurningFaster, 2.5s, 2.5s, 0.3s, true},
        Case{"Mode24c", TurningInferno, 5s, 5s, 0.4s, true}, Case{"Mode18c", SideLeftAndRight, 5s, 5s, 0.3s, true},
        Case{"MixMode2", Mix2, 1s, 4s, 0.3s, false}}) {
    SCOPED_TRACE(each.name);
    Stream stream(each.screen);
    float last = 0;
    float highest = 0;
    float largestStep = 0;
    const auto watch = [&] {
      const float angle = turnOf(stream.game);
      highest = std::max(highest, angle);
      // The remainder takes out full rounds, so setting 360 back to 0 is no jump: from 360 to 6
      // the difference of -354 counts as a step of 6.
      largestStep = std::max(largestStep, std::abs(std::remainder(angle - last, 360.0f)));
      last = angle;
      // Never true, so that playUntil runs for the whole time given and the lambda watches the
      // angle on the way.
      return false;
    };
    Seconds played{};
    for (int turns = 1; turns <= 4; ++turns) {
      // When this turn ends, counted from the start: 5.5, 10.5, 15.5 and 20.5 s for Mode24. Only
      // the part not yet played is played.
      const Seconds done = each.first + (turns - 1) * each.every + each.turn;
      stream.bot.playUntil(watch, done - played);
      played = done;
      // Where the angle is set back, odd turns end at 180 and even ones at 360; otherwise the four
      // turns end at 180, 360, 540 and 720.
      EXPECT_EQ(turnOf(stream.game), each.setBack ? 360 - turns % 2 * 180 : turns * 180);
    }
    EXPECT_EQ(highest, each.setBack ? 360 : 720);
    EXPECT_LT(largestStep, 20);
    EXPECT_GT(scoreOnScreen(stream.game), 0);
  }
}

TEST(CatchMe, UntappedTilesHopToAnotherColumnAndCannotBeTappedOnTheWay) {
  for (const auto& [screen, hopsAtOnce] : {std::pair{CatchMeSingle, 1}, std::pair{CatchMeDouble, 2}}) {
    Stream stream(screen);
    Game& game = stream.game;
    game.tap(game.find("Start").value().box.center());
    game.events();
    std::optional<NodeView> hopping;
    // No bot plays here, since the tiles hop while untapped. A hop is seen by the tile growing;
    // full opacity leaves out tiles that fade after a tap.
    while (!hopping) {
      game.tick();
      for (const SeenTile& tile : seenTiles(game)) {
        if (tile.view.scale.x > 1.1f && tile.view.opacity == 255) hopping = tile.view;
      }
    }
    EXPECT_LE(std::ranges::count_if(seenTiles(game), [](const SeenTile& tile) { return tile.view.scale.x > 1.1f; }),
              hopsAtOnce);
    game.wait(0.15s);
    // Halfway through the hop the tap must neither take the tile nor end the run, so the plate of
    // the score is still there.
    game.tap(hopping->box.center());
    EXPECT_TRUE(game.shows("numBg.png")) << "a hopping tile is no wrong touch";
    game.wait(0.15s);
    EXPECT_THAT(game.events().sounds, Contains("teleport2.mp3"));
    EXPECT_TRUE(std::ranges::none_of(seenTiles(game), [&](const SeenTile& tile) {
      return tile.view.position == hopping->position && tile.view.opacity == 255;
    })) << "it has left its column";
  }
}

TEST(Side, RunsFromTheSideOfItsCoinButItsFirstRunComesFromTheRight) {
  struct Case {
    bool isRight;
    bool isBeginner;
    Vec2 onwards;
  };
  // The third case stores the left side but is a first run: it comes from the right all the same,
  // and the stored side stays as it was.
  for (const Case& each : {Case{true, false, {-1, 0}}, Case{false, false, {1, 0}}, Case{false, true, {-1, 0}}}) {
    Stream stream(Side, 0, {{"isRight", each.isRight}, {"beginnerMode18_v1_0", each.isBeginner}});
    stream.bot.playFor(3s);
    EXPECT_EQ(stream.bot.onwards(), each.onwards);
    EXPECT_EQ(stream.game.stored<bool>("isRight"), each.isRight);
    EXPECT_EQ(stream.game.find("Start"), std::nullopt);
    // Passes when no best is stored yet; one that is stored has to equal the score on the screen.
    EXPECT_EQ(scoreOnScreen(stream.game),
              stream.game.stored<int>("bestNumMode18").value_or(scoreOnScreen(stream.game)));
  }
}

TEST(Side, EveryRetryRedrawsTheSideAndFadesIn) {
  Stream stream(Side);
  Game& game = stream.game;
  std::set<bool> sides;
  // One retry could draw the same side again by chance; ten fair draws would all agree only once
  // in 512 times.
  for (int retry = 0; retry < 10; ++retry) {
    ASSERT_TRUE(stream.bot.loseToPanel());
    game.press("button_again.png");
    ASSERT_EQ(game.screen(), Side);
    EXPECT_EQ(game.tree().at(0).position, Vec2{}) << "it fades, from no side";
    sides.insert(game.stored<bool>("isRight").value());
    game.wait(1s);
  }
  EXPECT_EQ(sides.size(), 2);
}

TEST(UpDown, TheSpeedSwingsBetweenItsBoundsAndEachTurnButTheFirstIsAnnounced) {
  Stream stream(UpDownNormal);
  // Measuring costs a tick of play, so each call also moves the run on. The fall of the lowest
  // tile in that tick is the speed.
  const auto speed = [&] {
    const float before = seenTiles(stream.game).at(0).view.position.y;
    stream.bot.playFor(kTick);
    return before - seenTiles(stream.game).at(0).view.position.y;
  };
  stream.bot.playFor(1s);
  EXPECT_TRUE(stream.game.shows("Speed Up!"));
  std::string announced;
  float slowest = 100;
  float fastest = 0;
  for (int tick = 0; tick < 30 * 60; ++tick) {
    const float now = speed();
    if (now < 0 || now > 50) continue;                    // The lowest tile has just made way for a new row.
    // The stream starts at 10, below the lower bound, so the climb at the beginning must not count
    // as the slowest.
    if (tick > 6 * 60) slowest = std::min(slowest, now);  // From its first slowing down on.
    fastest = std::max(fastest, now);
    for (const char* word : {"Speed Up!", "Slow Down..."}) {
      const std::optional<NodeView> label = stream.game.find(word);
      // Both words begin with S, so the second letter is noted: p for up, l for down. A label has
      // full opacity for a single tick, which gives one letter per showing.
      if (label && label->opacity == 255) announced += word[1];
    }
  }
  EXPECT_EQ(announced, "lplplp") << "about every five seconds: slow down, speed up, ...";
  // The margin of 0.01 is less than one speed step of 0.05, so turning a tick too early or too
  // late would show.
  EXPECT_NEAR(slowest, 14.95f, 0.01f);
  EXPECT_NEAR(fastest, 28.05f, 0.01f);
}

TEST(UpDown, DiscoRecoloursOnlyTheUntappedTiles) {
  const std::vector<Rgb> disco{{255, 0, 0},   {255, 125, 0}, {0, 255, 0},   {0, 255, 255}, {0, 0, 255},
                               {125, 0, 255}, {255, 0, 255}, {202, 86, 86}, {0, 186, 255}, {234, 232, 0}};
  Stream stream(UpDownDisco);
  stream.bot.playFor(3s);
  for (const SeenTile& tile : seenTiles(stream.game)) {
    // Tapped tiles are told by their lower opacity and left out, as are tiles not yet wholly on
    // the screen.
    if (tile.view.opacity == 255 && tile.view.box.top() < kHeight) {
      EXPECT_THAT(disco, Contains(tile.view.color));
    }
  }
}

TEST(Double, TwoFingersScoreTwoAndSoundOneNote) {
  for (const ScreenId screen : {DoubleClassic, DoubleTwins}) {
    Stream stream(screen);
    std::vector<Finger> fingers;
    for (const SeenTile& tile : seenTiles(stream.game)) {
      // Picks the first row by its exact height, which works as long as the stream has not moved.
      if (tile.view.position.y == kHeight / 4)
        fingers.push_back({static_cast<int>(fingers.size()), tile.view.box.center()});
    }
    ASSERT_EQ(fingers.size(), 2);
    if (screen == DoubleTwins) {
      // Mirrored tiles lie equally far from the two sides, so their middles add up to the width:
      // 80 and 560 on a width of 640.
      EXPECT_EQ(fingers[0].at.x + fingers[1].at.x, kWidth) << "mirrored";
    } else {
      // Neighbouring columns are exactly a quarter of the width apart, so more than that leaves a
      // column free between them.
      EXPECT_GT(std::abs(fingers[0].at.x - fingers[1].at.x), kWidth / 4) << "never side by side";
    }
    stream.game.touch(TouchPhase::Began, fingers);
    EXPECT_EQ(scoreOnScreen(stream.game), 2);
    EXPECT_EQ(stream.game.events().sounds.size(), 1);
  }
}

TEST(FrozenIce, ATapShattersTheIceAndLeavesNothingToSee) {
  Stream stream(FrozenIce);
  Game& game = stream.game;
  EXPECT_TRUE(std::ranges::all_of(seenTiles(game), [](const SeenTile& tile) { return tile.wears("IceBlock.png"); }));
  // Counted before the tap, with no tick in between: no new row can come in, and the one tile less
  // is the tapped one.
  const std::size_t tiles = seenTiles(game).size();
  game.tap(game.find("Start").value().box.center());
  EXPECT_EQ(seenTiles(game).size(), tiles - 1);
  EXPECT_TRUE(game.shows("bombParticleIce.plist"));
  ASSERT_TRUE(stream.bot.loseToPanel());
  EXPECT_TRUE(game.shows("IceBlockBig.jpg"));
}

}  // namespace
}  // namespace tessaly

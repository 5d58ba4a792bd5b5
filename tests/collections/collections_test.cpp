// The mixes and the Halloween modes: built modes with parts laid over them, in another dress.

#include "bots/climb_bots.h"
#include "bots/flying_bots.h"
#include "bots/jumping_bots.h"
#include "bots/physics_bots.h"
#include "bots/roster.h"
#include "bots/step_bots.h"
#include "bots/stream_bot.h"
#include "support/play.h"

namespace tessaly {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using enum ScreenId;

/// The night: a black sheet twice the window's size, or in Flappy mix the window's, over the score.
bool isNightSheet(const NodeView& view) {
  // At the window's own size the depth must match too, so a black sheet of that size at another
  // depth is not taken for the night.
  return view.kind == "color" && view.color == kBlack &&
         (view.size == Size{2 * kWidth, 2 * kHeight} || (view.size == kWindow && view.z == 15));
}

std::optional<NodeView> nightView(const Game& game) {
  const std::vector<NodeView> tree = game.tree();
  const auto found = std::ranges::find_if(tree, isNightSheet);
  return found != tree.end() ? std::optional(*found) : std::nullopt;
}

/// Its opacity.
std::optional<int> night(const Game& game) {
  const std::optional<NodeView> view = nightView(game);
  // Nothing means that there is no sheet; 0 means that it is there but still clear. A test that
  // expects 0 therefore also proves that the sheet exists.
  return view ? std::optional(view->opacity) : std::nullopt;
}

/// Seen, at all.
bool isDark(const Game& game) {
  const std::optional<NodeView> view = nightView(game);
  // Opacity alone is not enough, since a sheet can be hidden and keep its opacity.
  return view && view->visible && view->opacity > 0;
}

/// Plays for `time` and gives how many nights fell meanwhile.
int nightsWhilePlaying(Game& game, Bot& bot, Seconds time) {
  int nights = 0;
  int before = night(game).value_or(0);
  // The condition is never met, so that the bot plays the whole time and the condition serves as a
  // probe. It counts rises from 0: readings of 0, 5, 130, 0, 3 make two nights. One already under
  // way at the start is not counted.
  bot.playUntil(
      [&] {
        const int now = night(game).value_or(0);
        nights += now > 0 && before == 0 ? 1 : 0;
        before = now;
        return false;
      },
      time);
  return nights;
}

/// Plays until the night begins to fall, then blunders until the run's end sounds.
void blunderAtNightfall(Game& game, Bot& bot) {
  // A failed assertion leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
  // stop as well.
  ASSERT_TRUE(bot.playUntil([&] { return night(game).value_or(0) > 0; }, 20s));
  // Clears out the sounds heard so far, so that the loop below reacts only to an end that comes
  // after nightfall.
  game.events();
  for (int tick = 0; tick < 1200; ++tick) {
    bot.blunder();
    game.tick();
    if (std::ranges::count(game.events().sounds, "error_piano.mp3") > 0) return;
  }
  FAIL() << "the run did not end";
}

/// How far a node is turned on screen, through all its ancestors.
float turnOnScreen(const std::vector<NodeView>& tree, std::size_t index) {
  float turn = 0;
  // Climbs until the parent index turns negative. A node turned by 180 under a field turned by 180
  // adds up to 360, which fmod brings back to 0: upright on screen.
  for (int at = static_cast<int>(index); at >= 0; at = tree.at(static_cast<std::size_t>(at)).parent) {
    turn += tree.at(static_cast<std::size_t>(at)).rotation;
  }
  return std::fmod(turn, 360.0f);
}

const std::vector<Rgb> kMixColors{{0, 198, 234}, {138, 123, 194}, {203, 178, 150}};

// Node 1 is the field that the quake shifts; other tests read its rotation. at() throws if the
// tree is shorter.
float lift(const Game& game) { return game.tree().at(1).position.y; }

std::vector<std::string> pictures(const Game& game) {
  std::vector<std::string> seen;
  // Repeats are kept, so a test can count how often a picture is shown.
  for (const NodeView& view : game.onScreen()) {
    if (view.picture) seen.push_back(*view.picture);
  }
  return seen;
}

TEST(ClassicMix, NightFallsASecondAfterTheFirstTapAndTheQuakeComesTwoLater) {
  Game game;
  game.open(Mix1);
  // The first tap starts the clock for the night and the quake.
  game.tap(StepBot(game).target().value());
  EXPECT_EQ(night(game), 0);
  game.wait(1.5s);
  // Dusk began at 1 s and has run for 0.5 s. Reaching about half of 255 by then puts its full
  // length near one second.
  EXPECT_NEAR(night(game).value(), 127, 5) << "half way through the dusk";
  EXPECT_EQ(lift(game), 0);
  game.wait(1.5s);
  // Three seconds after the tap the jolt sets in. Two ticks into a step of 2.4 the field has gone
  // 2 / 2.4 of 500, about 416.7.
  game.tick(2);
  EXPECT_NEAR(lift(game), 500 * 2 / 2.4, 0.1) << "a jolt of strength 50 takes 2.4 ticks a step";
}

TEST(ClassicMix, FiftyTilesPayTenOnTheBadgeAndKeepTheTime) {
  Game game({{"coins", 7}});
  game.open(Mix1);
  ASSERT_TRUE(StepBot(game).playToPanel());
  EXPECT_EQ(game.stored<int>("coins"), 17);
  EXPECT_LT(game.stored<float>("bestTimeMixMode1_2").value(), 600);
  EXPECT_THAT(game.texts(), IsSupersetOf({"17", "(+ 10)"}));
  EXPECT_THAT(pictures(game), IsSupersetOf({"mix_classic.png", "mix_lightning.png", "mix_shake.png"}));
  EXPECT_THAT(pictures(game), Not(Contains("FreeDiamonds.png")));
  EXPECT_FALSE(game.shows("Classic Mode")) << "the icons stand in for the title";
  EXPECT_THAT(kMixColors, Contains(panelColor(game)));
  game.press("button_main.png");
  game.wait(0.5s);
  EXPECT_EQ(game.screen(), Mixer);
  // Leaving for the mixer stores no page, while leaving a Halloween panel stores page 1.
  EXPECT_FALSE(game.stored<int>("pageNum").has_value());
}

TEST(ClassicMix, AWrongTapPaysNothingAndTheNightUnderWayRunsItsCourse) {
  Game game({{"coins", 7}});
  game.open(Mix1);
  StepBot bot(game);
  bot.tapTiles(1);
  // Halfway through dusk, so that the run ends with a night under way.
  game.wait(1.5s);
  bot.blunder();
  game.wait(1.6s);
  ASSERT_TRUE(showsPanel(game));
  EXPECT_EQ(panelColor(game), (Rgb{229, 50, 50}));
  EXPECT_EQ(game.stored<int>("coins"), 7);
  EXPECT_THAT(game.texts(), Not(Contains("(+ 0)")));
  EXPECT_THAT(pictures(game), Contains("lose.png"));
  // By now more than seven seconds have passed since the first tap, well beyond the third second
  // when the quake would have come.
  game.wait(4s);
  EXPECT_EQ(lift(game), 0) << "no quake comes after the end";
}

TEST(ArcadeMix, TheFieldTurnsAndIcesOnTimeAndThePanelFindsItUpright) {
  Game game;
  game.open(Mix2);
  StreamBot bot(game);
  // Taps the start label, from which the times below are counted.
  bot.play();
  const auto turn = [&] { return game.tree().at(1).rotation; };
  // The two stretches enclose the turn: the field is upright at 0.9 s and upside down at 1.4 s.
  bot.playFor(0.9s);
  EXPECT_EQ(turn(), 0);
  bot.playFor(0.5s);
  EXPECT_EQ(turn(), 180);
  EXPECT_FALSE(std::ranges::any_of(seenTiles(game), [](const SeenTile& tile) { return tile.wears("IceBlock"); }));
  // The ice falls three seconds after the first tap and every four seconds after that, where there are tiles to take
  // it.
  int ticks = 84;
  // The count begins at 84 because 1.4 s at 60 ticks a second have been played already.
  ASSERT_TRUE(bot.playUntil([&] {
    ++ticks;
    return std::ranges::any_of(seenTiles(game), [](const SeenTile& tile) { return tile.wears("IceBlock"); });
  }));
  // Ice is due at ticks 180, 420, 660 and so on, each of which leaves 180 when divided by 240. The
  // remainder lets the test accept a later fall if the first found no tile.
  EXPECT_NEAR(ticks % 240, 180, 2);

  ASSERT_TRUE(bot.loseToPanel());
  EXPECT_EQ(turn(), 0);
  EXPECT_THAT(pictures(game), IsSupersetOf({"mix_arcade.png", "mix_turning.png", "mix_storm.png"}));
  EXPECT_TRUE(seenTiles(game).empty()) << "the panel grows over an empty field";
}

TEST(AmazingMix, TheEightColumnsRiseAndAFrozenTileTakesATouchToBreak) {
  Game game({{"coins", 1}});
  game.open(Mix3);
  // Gives the middle of the first tile that wears ice, or nothing. It reads the tree afresh at
  // each call, so it can also tell that the ice is gone.
  const auto frozen = [&] {
    const std::vector<SeenTile> tiles = seenTiles(game);
    const auto found = std::ranges::find_if(tiles, [](const SeenTile& tile) { return tile.wears("IceBlock"); });
    return found == tiles.end() ? std::optional<Vec2>{} : found->view.box.center();
  };
  const Vec2 ice = frozen().value();
  EXPECT_GT(game.find("Start").value().box.center().y, ice.y) << "the first row stands at the top";
  // Drops what sounded during the opening, so that the list below holds the tap's sound alone.
  game.events();
  game.tap(ice);
  EXPECT_THAT(game.events().sounds, testing::ElementsAre("broken.wav"));
  EXPECT_FALSE(frozen().has_value());
  StreamBot bot(game);
  bot.playFor(5s);
  ASSERT_TRUE(bot.loseToPanel());
  game.wait(1s);
  // Whole-number division: a score of 23 pays 4, which makes 5 with the coin from the start.
  EXPECT_EQ(game.stored<int>("coins"), 1 + sharedNumber(game) / 5);
  EXPECT_THAT(pictures(game), IsSupersetOf({"mix_amazing.png", "mix_reverse.png", "mix_frozen.png"}));
}

// What a mix's panel must show and store after a loss. The colours are alternatives, of which the
// panel may wear any one, while all the icons must be there.
struct MixPanel {
  ScreenId mix;
  std::string bestKey;
  int divisor;
  bool offersFreeDiamonds;  ///< Paid through the diamond bar, not a badge of the panel's own.
  std::vector<std::string> icons;
  std::vector<Rgb> colors;
};

// The icons lie in a white band W x 150 on the hidden title, centred on it and as clear as it is: only the icons show.
TEST(MixPanels, EachMixsIconsLieInABandOnItsHiddenTitle) {
  // Goes through all ten mixes, losing at once without playing first, since only the make-up of
  // the panel matters here.
  for (const ScreenId mix : {Mix1, Mix2, Mix3, Mix4, Mix5, Mix6, Mix7, Mix8, Mix9, Mix10}) {
    SCOPED_TRACE(static_cast<int>(mix));
    Game game;
    game.open(mix);
    ASSERT_TRUE(findPlayable(mix)->makeBot(game)->loseToPanel());
    game.wait(1s);
    const std::vector<NodeView> tree = game.tree();
    std::vector<std::size_t> icons;
    // Works with places in the tree rather than with nodes, because parents are given as indices.
    for (std::size_t place = 0; place < tree.size(); ++place) {
      if (tree[place].showsPicture("mix_")) icons.push_back(place);
    }
    // Has to stop the test on failure, as the lines below take the first icon for granted.
    ASSERT_GE(icons.size(), 2U);
    const NodeView& band = tree.at(static_cast<std::size_t>(tree[icons[0]].parent));
    EXPECT_EQ(band.kind, "color");
    EXPECT_EQ(band.z, 1);
    EXPECT_EQ(band.color, kWhite);
    EXPECT_EQ(band.opacity, 0);
    EXPECT_EQ(band.size, (Size{kWidth, 150}));
    const NodeView& title = tree.at(static_cast<std::size_t>(band.parent));
    EXPECT_EQ(title.kind, "label");
    EXPECT_EQ(title.opacity, 0);
    EXPECT_EQ(title.z, 2);
    EXPECT_NEAR(band.box.center().x, title.box.center().x, 0.01f);
    EXPECT_NEAR(band.box.center().y, title.box.center().y, 0.01f);
    EXPECT_NEAR(band.box.left(), 0, 0.01f);
    for (const std::size_t icon : icons) {
      // The band was found through the first icon; this shows that the others lie on the same one.
      EXPECT_EQ(tree[icon].parent, tree[icons[0]].parent);
      EXPECT_EQ(tree[icon].z, 1);
      EXPECT_TRUE(tree[icon].isOnScreen());
      EXPECT_NEAR(tree[icon].box.center().y, band.box.center().y, 0.01f);
    }
  }
}

TEST(MixPanels, EachMixPlaysThroughTwoNightsAndPaysKeepsItsBestAndGoesBackToTheMixer) {
  const std::vector<MixPanel> mixes{
      {Mix4, "bestNumMixMode4", 1, false, {"mix_flappy.png", "mix_lightning.png"}, kMixColors},
      {Mix5, "bestNumMixMode5", 1, false, {"mix_flappy.png", "mix_reverse.png"}, kMixColors},
      {Mix6, "bestNumMixMode6", 1, false, {"mix_lightning.png", "mix_force.png"}, {{0, 198, 234}}},
      {Mix8,
       "bestNumMixMode8",
       5,
       true,
       {"mix_tower.png", "mix_lightning.png"},
       {{145, 214, 82}, {240, 147, 121}, {78, 210, 226}}},
      {Mix9, "bestNumMixMode9_1", 1, true, {"mix_bigjump.png", "mix_lightning.png"}, {{239, 176, 166}}},
      {Mix7, "bestNumMixMode7_3", 8, true, {"mix_doodle.png", "mix_lightning.png"}, {{203, 178, 150}}},
      {Mix10, "bestNumMixMode10_1", 2, true, {"mix_crossy.png", "mix_lightning.png"}, {{82, 88, 101}}},
  };
  for (const MixPanel& mix : mixes) {
    // Names the mix in any failure inside the loop.
    SCOPED_TRACE(static_cast<int>(mix.mix));
    // Doodle SURVIVAL pays its whole score; Doodle mix, whatever Doodle's level, an eighth.
    Game game({{"coins", 3}, {"modeNumDoodle", 4}});
    game.open(mix.mix);
    const std::unique_ptr<Bot> bot = findPlayable(mix.mix)->makeBot(game);
    // The thanks, where there are any, and at least two nights after the first move.
    const int nights = nightsWhilePlaying(game, *bot, 16s);
    // The turned Flappy mix has no nights; without a sheet the reading counts as 0 throughout.
    if (mix.mix == Mix5) {
      EXPECT_EQ(nights, 0);
    } else {
      EXPECT_GE(nights, 2);
    }
    ASSERT_TRUE(bot->loseToPanel());
    game.wait(1s);
    EXPECT_FALSE(isDark(game));
    EXPECT_THAT(mix.colors, Contains(panelColor(game)));
    EXPECT_THAT(pictures(game), IsSupersetOf(mix.icons));
    const bool offersDiamonds =
        std::ranges::any_of(game.texts(), [](const std::string& text) { return text == "FREE DIAMONDS"; });
    EXPECT_EQ(offersDiamonds, mix.offersFreeDiamonds);
    const int score = sharedNumber(game);
    // Makes sure that the run got somewhere: a score of 0 would meet the payment check below
    // without proving that anything is paid.
    EXPECT_GT(score, 5);
    // The remainder is dropped: in the Doodle mix a score of 20 pays 20 / 8 = 2, so the 3 coins
    // become 5.
    EXPECT_EQ(game.stored<int>("coins"), 3 + score / mix.divisor);
    EXPECT_EQ(game.stored<int>(mix.bestKey), score);
    EXPECT_THAT(game.storedKeys(), Not(Contains(testing::StartsWith("PlayNum_"))));
    game.press("button_main.png");
    game.wait(0.5s);
    EXPECT_EQ(game.screen(), Mixer);
    EXPECT_FALSE(game.stored<int>("pageNum").has_value());
  }
}

TEST(BigJumpMix, OneLaneWarnsOfTheNightWithoutATouchAndTouchesStillJumpBehindThePanel) {
  Game game;
  game.open(Mix9);
  // A single piece of ground means a single lane.
  EXPECT_EQ(std::ranges::count_if(game.onScreen(), [](const NodeView& view) { return view.picture == "groundS.png"; }),
            1);
  // Nothing is touched in this time, so the run must start and end by itself.
  game.wait(2.1s);
  EXPECT_TRUE(game.shows("Warning: It is getting dark!")) << "the squares came, and met, with no touch";
  ASSERT_TRUE(showsPanel(game));
  game.wait(1s);
  EXPECT_TRUE(game.shows("SINGLE"));
  EXPECT_FALSE(game.shows("BigJump Mode"));
  // Empties the list of sounds, so that any sound found after the tap was caused since.
  game.events();
  game.tap({40, 300});
  EXPECT_FALSE(game.events().sounds.empty()) << "a note behind the panel";
  EXPECT_TRUE(showsPanel(game));
}

TEST(BigJumpMix, ASquareThatBreaksInTheDarkBurstsOverTheNight) {
  Game game;
  game.open(Mix9);
  ASSERT_TRUE(findPlayable(Mix9)->makeBot(game)->playUntil([&] { return isDark(game); }, 10s));
  const auto isBurst = [](const NodeView& view) { return view.picture == "tileparticle.plist"; };
  // The bot has stopped, so the next square is left to break. The wait is capped at 100 ticks
  // because the night passes too.
  for (int tick = 0; tick < 100 && std::ranges::none_of(game.tree(), isBurst); ++tick) game.tick();
  // Asked again after the wait: if the night had lifted meanwhile, the order of drawing would
  // prove nothing.
  ASSERT_TRUE(isDark(game));
  // Both places are taken from one snapshot, since indices from different ticks cannot be
  // compared.
  const std::vector<NodeView> tree = game.tree();
  EXPECT_GT(drawingPlace(tree, isBurst), drawingPlace(tree, isNightSheet));
}

TEST(FlappyMix, TheNightWaitsForTheFirstTapAndCoversTheWholeWindowScoreIncluded) {
  Game game;
  game.open(Mix4);
  // Longer than the dusk needs once play has begun, so a clock that ran without a tap would show
  // here.
  game.wait(6s);
  EXPECT_EQ(night(game), 0);
  const std::unique_ptr<Bot> bot = makePillarBot(game);
  bot->playFor(5.5s);
  const NodeView veil = nightView(game).value();
  EXPECT_NEAR(veil.opacity, 127, 10);
  EXPECT_EQ(veil.box, (Rect{{0, 0}, kWindow}));
  const std::vector<NodeView> views = game.tree();
  // The score is recognised by its font size of 50, the first node of that size in the tree.
  const auto score = std::ranges::find(views, std::optional(50.0f), &NodeView::fontSize);
  ASSERT_NE(score, views.end());
  EXPECT_GT(veil.z, score->z);
  EXPECT_THAT(pictures(game), Not(Contains(testing::StartsWith("couldForSwing"))));
}

TEST(FlappyReverseMix, TheGameRunsUpsideDownUnderAnUprightScoreAndThanksAndThePanelStandsUpright) {
  Game game({{"sceneNum", 2}});
  game.open(Mix5);
  // Finds the thanks banner by its colour alone, and gives nothing while it is not on screen.
  const auto banner = [&] {
    const std::vector<NodeView> views = game.onScreen();
    const auto found = std::ranges::find(views, Rgb{57, 96, 170}, &NodeView::color);
    return found == views.end() ? std::optional<NodeView>{} : std::optional(*found);
  };
  game.wait(0.3s);
  EXPECT_FALSE(banner().has_value()) << "it comes 0.4 s after the build";
  game.wait(0.5s);
  ASSERT_TRUE(banner().has_value());
  EXPECT_NEAR(banner()->box.bottom(), 0.55f * kHeight + 30, 1);
  const std::vector<NodeView> tree = game.tree();
  for (std::size_t i = 0; i < tree.size(); ++i) {
    // These three must stay upright in a turned field, so the turns of the node and its ancestors
    // must cancel out to 0.
    if (tree[i].color == Rgb{57, 96, 170} || tree[i].picture == "scene2.jpg" || tree[i].picture == "numBg.png") {
      EXPECT_EQ(turnOnScreen(tree, i), 0) << i;
    }
    if (tree[i].picture == "ground.png") {
      // The ground of an upside-down game hangs in the upper half of the window.
      EXPECT_GT(tree[i].box.center().y, kHeight / 2);
    }
  }
  EXPECT_EQ(game.tree().at(1).rotation, 180);
  EXPECT_GT(game.find("numBg.png").value().box.center().y, kHeight - 100);

  const std::unique_ptr<Bot> bot = makeTurnedPillarBot(game);
  // Scoring 3 proves that the turned game can really be played, not just that it looks right.
  ASSERT_TRUE(bot->playUntil([&] { return game.shows("3"); }));
  ASSERT_TRUE(bot->loseToPanel());
  const std::vector<NodeView> after = game.tree();
  // The field itself is turned back, so what belongs to the panel needs no turn of its own.
  EXPECT_EQ(after.at(1).rotation, 0);
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (after[i].picture == "scene2.jpg" || after[i].picture == "mix_reverse.png") {
      EXPECT_EQ(turnOnScreen(after, i), 0) << i;
    }
  }
  EXPECT_FALSE(game.shows("Tessaly")) << "no help band";
}

TEST(ForceMix, TheNightComesWithTheFirstTouchAndOneUnderWayRunsItsCourseUnderThePanel) {
  Game game({{"isThanksMixMode6", false}});
  game.open(Mix6);
  game.wait(6s);
  EXPECT_EQ(night(game), 0);
  const std::unique_ptr<Bot> bot = makeForceBot(game);
  ASSERT_NO_FATAL_FAILURE(blunderAtNightfall(game, *bot));
  // Right after the sound of the end the night is still there; 2.5 s later it has passed by
  // itself. In the Tower mix it must vanish at once.
  EXPECT_TRUE(isDark(game));
  game.wait(2.5s);
  ASSERT_TRUE(showsPanel(game));
  EXPECT_FALSE(isDark(game));
  EXPECT_THAT(pictures(game), Contains("kissBg.png"));
  EXPECT_TRUE(std::ranges::any_of(game.tree(), [](const NodeView& view) {
    return view.text == "Flappy Mode" && view.opacity == 0;
  })) << "its unseen title is Flappy's";
}

TEST(ForceMixes, APairThatMeetsInTheMiddleTouchesTheLeftBallWithBothTilesAndEndsTheRunOnce) {
  for (const ScreenId mode : {Mix6, HalloweenForce}) {
    // Which tiles fall depends on the seed, so 24 seeds in each of the two modes give the meeting
    // in the middle many chances to occur.
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
      SCOPED_TRACE(seed);
      Game game({{"isThanksMixMode6", false}}, {.seed = seed});
      game.open(mode);
      game.wait(0.5s);
      // The only touch of the run. The balls are left alone afterwards, so the tiles decide how it
      // ends.
      game.tap(kCenter);
      game.events();
      ASSERT_LT(ticksUntilPanel(game, 1200), 1200);
      // Two tiles that hit in the same tick must count as one end: one sound here, and one button
      // below, which means one panel.
      EXPECT_EQ(std::ranges::count(game.events().sounds, "error_piano.mp3"), 1);
      EXPECT_EQ(
          std::ranges::count_if(game.tree(), [](const NodeView& view) { return view.picture == "button_again.png"; }),
          1);
    }
  }
}

TEST(TowerMix, TheHintShowsForEightBuildsAndTheMissTakesTheNightAwayForGood) {
  for (int build = 1; build <= 9; ++build) {
    // The stored number counts earlier builds: the eighth build finds 7 and still shows the hint,
    // the ninth finds 8 and does not.
    Game game({{"playNumberMixMode8_v1_0", build - 1}, {"isThanksMixMode8", false}});
    game.open(Mix8);
    EXPECT_EQ(game.shows("Taller than taller!"), build <= 8) << build;
  }
  Game game({{"isThanksMixMode8", false}});
  game.open(Mix8);
  const std::unique_ptr<Bot> bot = makeTowerBot(game);
  ASSERT_NO_FATAL_FAILURE(blunderAtNightfall(game, *bot));
  // Checks before the first tick and then through 600 ticks, ten seconds, so neither a slow fade
  // nor a later night gets by.
  for (int tick = 0; tick < 600; ++tick) {
    ASSERT_FALSE(isDark(game)) << tick;
    game.tick();
  }
}

TEST(CrossyMix, TheNightFallsWithTheTrafficWhileTheHintWaitsForTheFirstTouchAndRetryIsInstant) {
  Game game;
  game.open(Mix10);
  // No bot exists yet, so the dusk seen here can only come from the mode's own clock.
  game.wait(5.5s);
  EXPECT_NEAR(night(game).value(), 127, 5) << "no touch is needed";
  EXPECT_TRUE(game.shows("Cross the Road!"));
  const std::unique_ptr<Bot> bot = makeCrossyBot(game);
  bot->playFor(1s);
  EXPECT_FALSE(game.shows("Cross the Road!"));
  ASSERT_TRUE(bot->loseToPanel());
  EXPECT_FALSE(isDark(game));
  game.press("button_again.png");
  // Two ticks are all the retry gets, which rules out a transition before the new run.
  game.tick(2);
  EXPECT_EQ(game.screen(), Mix10);
  EXPECT_FALSE(showsPanel(game));
  EXPECT_EQ(game.stored<bool>("isAgain"), true);
}

TEST(DoodleMix, ClimbsAtTheUltimateLevelWhateverDoodlesAndThanksFirst) {
  // Doodle's own level is set to 1, where moving platforms are missing, so finding one shows that
  // the mix ignores this setting.
  Game game({{"modeNumDoodle", 1}});
  game.open(Mix7);
  game.wait(0.5s);
  EXPECT_TRUE(game.shows("Thanks to a player for this idea!"));
  const std::unique_ptr<Bot> bot = makeDoodleBot(game);
  const std::vector<Rgb> movers{{0, 210, 215}, {215, 210, 0}, {215, 0, 0}};
  bool seenMover = false;
  ASSERT_TRUE(bot->playUntil(
      [&] {
        for (const NodeView& view : game.onScreen()) {
          // Once true it stays true, so a platform seen in a single tick is enough. Size and
          // colour must both match.
          seenMover = seenMover || (view.size == Size{120, 30} && std::ranges::count(movers, view.color) > 0);
        }
        return seenMover;
      },
      40s))
      << "BASIC has no moving platforms";
  ASSERT_TRUE(bot->loseToPanel());
  // The best of Doodle's level 1 must not be touched by a run of the mix.
  EXPECT_FALSE(game.stored<int>("bestNumMode36_1").has_value());
}

TEST(Mixer, EveryRowOpensItsMix) {
  for (int row = 1; row <= 10; ++row) {
    SCOPED_TRACE(row);
    Game game;
    game.open(Mixer);
    game.wait(1.5s);
    // The list comes in sliding down to its last rows; the first are a drag back up.
    if (row <= 5) {
      game.down({320, 950});
      game.move({320, 300});
      game.wait(0.5s);
      game.up({320, 300});
      game.wait(1s);
    }
    game.press(std::to_string(row));
    game.wait(0.5s);
    // Relies on Mix1 to Mix10 standing in sequence in ScreenId: row 4 gives Mix1 + 3, which is
    // Mix4.
    EXPECT_EQ(game.screen(), static_cast<ScreenId>(static_cast<int>(Mix1) + row - 1));
    EXPECT_THAT(game.events().messages, testing::IsEmpty());
  }
}

TEST(HalloweenModes, ForceFallsInBlackTilesOfTheNightWithoutDarknessAndPaysItsScore) {
  Game game({{"coins", 2}});
  game.open(HalloweenForce);
  const std::unique_ptr<Bot> bot = makeForceBot(game);
  bot->playFor(2s);
  const std::vector<NodeView> views = game.onScreen();
  int tiles = 0;
  for (std::size_t i = 0; i < views.size(); ++i) {
    // Picks out the falling tiles by their size, an eighth of the window each way, so other
    // coloured nodes do not have to be black.
    if (views[i].kind != "color" || views[i].size != Size{kWidth / 8, kHeight / 8}) continue;
    ++tiles;
    EXPECT_EQ(views[i].color, kBlack);
  }
  // Without this the loop would pass on a screen that had no tiles.
  EXPECT_GT(tiles, 0);
  EXPECT_THAT(pictures(game), Contains(testing::StartsWith("halloweenTile")));
  // Holds both when there is no sheet and when there is one that stays clear.
  EXPECT_EQ(nightsWhilePlaying(game, *bot, 12s), 0);
  ASSERT_TRUE(bot->loseToPanel());
  game.wait(1s);
  const int score = sharedNumber(game);
  EXPECT_EQ(game.stored<int>("coins"), 2 + score);
  EXPECT_EQ(game.stored<int>("bestNumHMode5"), score);
  EXPECT_THAT(game.texts(), IsSupersetOf({"Force Mode", "Halloween"}));
  EXPECT_THAT(pictures(game), Not(Contains("kissBg.png")));
}

TEST(HalloweenModes, EveryButtonOfTheHalloweenScreenOpensItsMode) {
  // Spelling out std::pair in the first entry settles the type of the list; the bare braces after
  // it take that type.
  for (const auto& [label, mode] : {std::pair{"CLASSIC", HalloweenClassic},
                                    {"ARCADE", HalloweenArcade},
                                    {"FLAPPY", HalloweenFlappy},
                                    {"LIGHTNING", HalloweenLightning},
                                    {"FORCE", HalloweenForce},
                                    {"STORM", HalloweenStorm}}) {
    Game game;
    game.open(HalloweenSelect);
    game.wait(0.5s);
    game.press(label);
    game.wait(0.5s);
    EXPECT_EQ(game.screen(), mode) << label;
    EXPECT_THAT(game.events().messages, testing::IsEmpty()) << label;
  }
}

TEST(HalloweenArcade, BlackTilesOfTheNightBurstIntoBatsAndThePanelPaysOnItsBadge) {
  // A tile colour and a scene are chosen in the store, so that black tiles and a missing
  // scene2.jpg prove that the mode overrides them.
  Game game({{"coins", 3}, {"tilesColorNum", 101}, {"sceneNum", 2}});
  game.open(HalloweenArcade);
  const std::vector<SeenTile> tiles = seenTiles(game);
  ASSERT_FALSE(tiles.empty());
  for (const SeenTile& tile : tiles) {
    if (tile.view.size.width < kWidth) {
      EXPECT_EQ(tile.view.color, kBlack);
    }
  }
  EXPECT_TRUE(tiles.front().wears("halloweenTile"));
  EXPECT_THAT(pictures(game), Not(Contains("scene2.jpg"))) << "the shop's background stays hidden";

  StreamBot bot(game);
  // The first call only taps the start label, and that tap alone must already release the bats.
  bot.play();
  game.tick();
  EXPECT_THAT(pictures(game), Contains("halloweenBat.plist"));
  bot.playFor(8s);
  ASSERT_TRUE(bot.loseToPanel());
  game.wait(1s);
  const int score = sharedNumber(game);
  // Halloween's Arcade pays a fifth of the score, rounded down: 23 points pay 4.
  EXPECT_EQ(game.stored<int>("coins"), 3 + score / 5);
  EXPECT_EQ(game.stored<int>("bestNumHMode2"), score);
  // The count of plays that belongs to the ordinary Arcade stays untouched.
  EXPECT_FALSE(game.stored<int>("PlayNum_arcade").has_value());
  EXPECT_THAT(game.texts(),
              IsSupersetOf(std::vector<std::string>{"Arcade Mode", "Halloween", std::to_string(3 + score / 5)}));
  game.press("button_main.png");
  game.wait(0.5s);
  EXPECT_EQ(game.screen(), HalloweenSelect);
  EXPECT_EQ(game.stored<int>("pageNum"), 1);
}

TEST(HalloweenModes, AWrongFirstTouchEndsOnARedPanelThatOnlyArcadeGivesABackdrop) {
  for (const auto& [mode, backdrops] : {std::pair{HalloweenClassic, 1}, std::pair{HalloweenArcade, 2},
                                        std::pair{HalloweenLightning, 1}, std::pair{HalloweenStorm, 1}}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Game game({{"coins", 4}});
    game.open(mode);
    game.wait(1s);
    if (mode == HalloweenClassic) {
      StepBot(game).blunder();
    } else {
      // In a stream a miss must hit no tile even with a wide tolerance. value() throws if no such
      // place is free.
      game.tap(StreamBot(game).emptyPlace().value());
    }
    game.wait(2.5s);
    ASSERT_TRUE(showsPanel(game));
    EXPECT_EQ(panelColor(game), (Rgb{229, 50, 50}));
    // Counts every backdrop on screen: Arcade's panel brings one more than the other modes have.
    EXPECT_EQ(std::ranges::count_if(pictures(game), [](const std::string& p) { return p.starts_with("halloweenBg"); }),
              backdrops);
    EXPECT_TRUE(game.shows("Halloween"));
    EXPECT_TRUE(game.shows("4")) << "the badge shows the balance";
    // A run lost with the first touch pays nothing, so the balance is still 4.
    EXPECT_EQ(game.stored<int>("coins"), 4);
  }
}

TEST(HalloweenModes, ClassicKeepsItsOwnTimeAndIgnoresTheClassicSubMode) {
  // Both settings differ from 2, yet the time must be kept under the key that ends in 2, so
  // neither can have chosen the sub-mode.
  Game game({{"modeNumClassic", 1}, {"modeNumClassicH", 4}});
  game.open(HalloweenClassic);
  ASSERT_TRUE(StepBot(game).playToPanel());
  EXPECT_EQ(game.stored<int>("coins"), 10);
  EXPECT_LT(game.stored<float>("bestTimeHMode1_2").value(), 600);
  EXPECT_FALSE(game.stored<float>("bestTimeMode1_1").has_value());
  EXPECT_EQ(panelColor(game), (Rgb{0, 112, 238}));
}

TEST(HalloweenModes, ClassicsBatsAreSmallerForATapAboveTheLowestRowsReach) {
  Game game;
  game.open(HalloweenClassic);
  game.wait(1s);
  const auto batScales = [&] {
    std::vector<float> scales;
    for (const NodeView& view : game.tree()) {
      if (view.kind == "particles" && view.picture == "halloweenBat.plist") scales.push_back(view.scale.x);
    }
    return scales;
  };
  // Looks for a black tile resting exactly a quarter of the window up. The -1 stands for none,
  // which the test below refuses.
  const auto lowestTileX = [&] {
    for (const NodeView& view : game.onScreen()) {
      if (view.kind == "color" && view.color == kBlack && view.box.origin.y == kHeight / 4 && view.tag == 0) {
        return view.box.center().x;
      }
    }
    return -1.0f;
  };
  // A tap on the lowest row below a quarter of the window and 150 more bursts bats of 1.7; one above, of 1.6.
  for (const auto& [y, scale] : {std::pair{300.0f, 1.7f}, std::pair{560.0f, 1.6f}, std::pair{700.0f, 1.6f}}) {
    SCOPED_TRACE(y);
    // Asked anew each round, because the tap before has moved another row into place.
    const float x = lowestTileX();
    ASSERT_GE(x, 0);
    // Earlier bursts may still be in the tree, so a new one is recognised by the count growing by
    // exactly one; only then is the last scale its own.
    const std::size_t before = batScales().size();
    game.tap({x, y});
    game.tick();
    const std::vector<float> scales = batScales();
    ASSERT_EQ(scales.size(), before + 1);
    EXPECT_FLOAT_EQ(scales.back(), scale);
    // Gives the board time to rest, since the next round finds its tile only at the exact height.
    game.wait(0.3s);
  }
}

TEST(HalloweenModes, FlappyFliesBetweenBlackPillarsThatFadeAwayInBats) {
  Game game({{"coins", 2}});
  game.open(HalloweenFlappy);
  const std::unique_ptr<Bot> bot = makePillarBot(game);
  ASSERT_TRUE(bot->playUntil([&] { return game.shows("1"); }));
  EXPECT_THAT(pictures(game), Contains("halloweenBat.plist"));
  int black = 0;
  for (const NodeView& view : game.onScreen()) {
    // Takes the nodes 108 wide for the pillars.
    if (view.kind == "color" && view.size.width == 108) {
      EXPECT_EQ(view.color, kBlack);
      black += view.opacity == 255 ? 1 : 0;
      // A passed pillar keeps an opacity of 1 instead of 0; values in between would mean a gradual
      // fade.
      EXPECT_THAT(view.opacity, testing::AnyOf(1, 255));
    }
  }
  EXPECT_GT(black, 0);
  ASSERT_TRUE(bot->loseToPanel());
  game.wait(1s);
  const int score = sharedNumber(game);
  EXPECT_EQ(game.stored<int>("coins"), 2 + score);
  EXPECT_THAT(pictures(game), Not(Contains("flappyBg.png")));
}

TEST(HalloweenModes, FlappysGreyBandUnderTheGroundLetsTheNightThrough) {
  for (const auto& [screen, opacity] : {std::pair{FlappyNormal, 255}, std::pair{HalloweenFlappy, 120}}) {
    Game game;
    game.open(screen);
    const std::vector<NodeView> tree = game.tree();
    // The same band is found in both modes by colour and size, so only the opacity may differ
    // between them.
    const auto band = std::ranges::find_if(tree, [](const NodeView& view) {
      return view.kind == "color" && view.color == Rgb{211, 211, 211} && view.size == Size{kWidth, 160};
    });
    ASSERT_NE(band, tree.end()) << static_cast<int>(screen);
    EXPECT_EQ(band->z, 13);
    EXPECT_EQ(band->opacity, opacity) << static_cast<int>(screen);
  }
}

TEST(Journeys, FromTheMenuThroughTheMixerToEachMixsPanelAndBack) {
  for (const auto& [row, mix] : {std::pair{"1", Mix1}, std::pair{"2", Mix2}}) {
    SCOPED_TRACE(row);
    Game game({{"beginner_v4_0", false}, {"beginnerStartLayer_v4_0", false}});
    game.open(Menu);
    game.press("button_mixer.png");
    game.wait(1.5s);
    // The list comes in sliding down to its last row; the first are a drag back up.
    game.down({320, 950});
    game.move({320, 300});
    game.wait(0.5s);
    game.up({320, 300});
    game.wait(1s);
    game.press(row);
    game.wait(0.5s);
    ASSERT_EQ(game.screen(), mix);
    // The branches make different pointer types, so the first is converted to a pointer to Bot by
    // hand and the second follows it.
    const std::unique_ptr<Bot> bot =
        mix == Mix1 ? std::unique_ptr<Bot>(std::make_unique<StepBot>(game)) : std::make_unique<StreamBot>(game);
    bot->playFor(3s);
    ASSERT_TRUE(bot->loseToPanel());
    game.press("button_main.png");
    game.wait(0.5s);
    ASSERT_EQ(game.screen(), Mixer);
    game.press("Back");
    game.wait(0.5s);
    EXPECT_EQ(game.screen(), Menu);
  }
}

TEST(Journeys, FromHalloweenArcadesPanelToTheHalloweenScreenAndIntoItAgain) {
  Game game;
  game.open(HalloweenArcade);
  StreamBot bot(game);
  bot.playFor(3s);
  ASSERT_TRUE(bot.loseToPanel());
  game.press("button_main.png");
  game.wait(0.5s);
  ASSERT_EQ(game.screen(), HalloweenSelect);
  game.press("ARCADE");
  game.wait(0.5s);
  ASSERT_EQ(game.screen(), HalloweenArcade);
  game.wait(1s);
  // The first run ended with the sound checked for below, so old sounds must be cleared before the
  // tap.
  game.events();
  game.tap(game.find("Start").value().box.center());
  // The tap on the label must start the second run, not count as a wrong touch.
  EXPECT_THAT(game.events().sounds, Not(Contains("error_piano.mp3")));
}

}  // namespace
}  // namespace tessaly

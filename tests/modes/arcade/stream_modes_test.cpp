/*
 * Drives games of the running-tile modes with a bot or with exact touches, and checks what the
 * player sees, hears and finds in storage. One table with a row per mode feeds both the
 * parameterized tests and the loop over wrong touches; the single tests pin down what sets one
 * mode apart. Time passes as a test ticks, waits or lets the bot play, at 60 ticks a second, so a
 * length such as 72 ticks is exact. Reading events() hands over what has happened since the last
 * reading, so a reading also discards, and its place among the taps matters.
 */
#include <fmt/core.h>

#include "bots/roster.h"
#include "bots/stream_bot.h"
#include "play/effects/turning.h"
#include "play/frame/readouts.h"
#include "support/play.h"
#include "support/stage.h"
#include "support/stream.h"

namespace tessaly {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using enum ScreenId;

// One mode or sub-mode with the values its run has to show. The rows are filled by position, so a
// change in the order of the fields has to be made in the whole table.
struct Variant {
  // Key of the stored best. It also names the test, so two rows must not share it.
  const char* bestKey;
  ScreenId screen;
  // Amazing brings values outside its 2 to 10 columns back into range: 0 has to give 2 x 2 and 15
  // has to give 10 x 10.
  int subMode;
  // Distance a tile travels in the first tick of the run.
  float startSpeed;
  // Gain in that distance with each further tick; 0 keeps the speed constant.
  float speedStep;
  // How far beyond the edge of its cell the first tile still takes a tap.
  float tolerance;
  // Empty where the colour of the panel is left unchecked.
  std::optional<Rgb> panel;
  // The payout divides the score by this and drops the rest: 34 points at 5 give 6 diamonds.
  int pointsPerDiamond;
  int page;
  const char* counter;
  // Texts that have to be among those on the panel; an empty list demands nothing.
  std::vector<std::string> texts;
};

// GoogleTest finds this overload by its name and prints the key in a failure message instead of
// the bytes of the struct.
void PrintTo(const Variant& variant, std::ostream* out) { *out << variant.bestKey; }

class Streams : public testing::TestWithParam<Variant> {};

TEST_P(Streams, ABotScoresAndAMissLeadsToThePanel) {
  const Variant& variant = GetParam();
  Stream stream(variant.screen, variant.subMode);
  Game& game = stream.game;
  stream.bot.playFor(variant.screen == TrueColor ? 60s : 20s);
  ASSERT_THAT(game.events().sounds, Not(Contains("error_piano.mp3")));

  while (std::ranges::count(game.events().sounds, "error_piano.mp3") == 0) game.tick();
  // A missed tile opens the panel 72 ticks, or 1.2 s, after its sound.
  EXPECT_EQ(ticksUntilPanel(game), 72);
  game.wait(1.5s);
  // The loop above has already taken the first error sound, so this reading would catch a second
  // ending of the same run.
  EXPECT_THAT(game.events().sounds, Not(Contains("error_piano.mp3")));

  const int score = sharedNumber(game);
  EXPECT_GE(score, 30);
  EXPECT_THAT(game.texts(), IsSupersetOf(variant.texts));
  // Without an expected colour the panel's own colour stands in for it, and the comparison holds
  // by itself.
  EXPECT_EQ(panelColor(game), variant.panel.value_or(panelColor(game)));
  // Speed keeps its best as a float, so reading it as an int has to come back empty.
  EXPECT_EQ(game.stored<int>(variant.bestKey), variant.screen == Speed ? std::nullopt : std::optional(score));
  EXPECT_EQ(game.stored<int>("coins"), score / variant.pointsPerDiamond);
  EXPECT_EQ(game.stored<int>(fmt::format("PlayNum_{}", variant.counter)), 1);
  EXPECT_EQ(returnPage(game), variant.page);
}

TEST_P(Streams, HasItsOwnToleranceAndSpeed) {
  const Variant& variant = GetParam();
  // Below the first tile lies only the start bar, which takes no taps.
  for (const float beyond : {0.5f, -0.5f}) {
    // Both taps get a fresh stream, since an accepted one starts the run.
    Stream stream(variant.screen, variant.subMode);
    const Vec2 start = stream.game.find("Start").value().box.center();
    // The tiles of Reverse move up, so there the tap goes past the upper edge of the first tile
    // instead of the lower one.
    const float onwards = variant.screen == Reverse ? 1 : -1;
    const float halfCell = seenTiles(stream.game).at(0).view.size.height / 2;
    // With a tolerance of 100 the two taps land 100.5 and 99.5 beyond the edge of the cell: the
    // first has to leave "Start" in place, the second has to begin the run.
    stream.game.tap(start + Vec2{0, onwards * (halfCell + variant.tolerance + beyond)});
    ASSERT_EQ(stream.game.shows("Start"), beyond > 0);
    if (beyond > 0) continue;

    const float before = seenTiles(stream.game).at(0).view.position.y;
    stream.game.tick(8);
    // The speed grows from tick to tick, so eight ticks add 0 + 1 + ... + 7 = 28 steps. For Arcade
    // that is 8 * 15 + 28 * 0.005 = 120.14.
    EXPECT_NEAR(before - seenTiles(stream.game).at(0).view.position.y, 8 * variant.startSpeed + 28 * variant.speedStep,
                0.002);
  }
}

constexpr Rgb kViolet{139, 0, 139};
constexpr Rgb kEarth{84, 62, 54};
// A row added here is played by the Streams tests and also by the loop over touches beside the
// tiles, so it has to hold for both.
const std::vector<Variant> kVariants{
    {"bestNumMode2", Arcade, 0, 15, 0.005f, 100, Rgb{135, 40, 175}, 5, 1, "arcade", {"Arcade Mode"}},
    {"bestNumMode5", Crazy, 0, 15, 0.005f, 100, Rgb{38, 147, 140}, 5, 1, "crazy", {"Crazy Mode"}},
    {"bestNumMode45_1", Burning, 0, 12, 0.002f, 80, Rgb{186, 116, 81}, 5, 2, "burning", {"Burning Mode"}},
    {"bestNumMode33", Candle, 0, 18, 0.002f, 30, Rgb{176, 62, 62}, 5, 2, "candle", {"Candle Mode"}},
    {"bestNumMode51b", EndlessArcade, 0, 20, 0, 100, Rgb{135, 40, 175}, 7, 3, "endless_arcade", {"ARCADE"}},
    {"bestNumMode13", Reverse, 0, 15, 0.005f, 100, Rgb{210, 70, 137}, 5, 1, "reverse", {"Reverse Mode"}},
    {"bestNumMode12", Lightning, 0, 12, 0.002f, 100, Rgb{44, 173, 241}, 5, 1, "lightning", {"Lightning Mode"}},
    {"bestNumMode52", Hidden, 0, 18, 0, 100, Rgb{167, 207, 114}, 5, 3, "hidden", {"Hidden Mode"}},
    {"bestSpeedMode4", Speed, 0, 20, 0.003f, 100, Rgb{221, 117, 32}, 5, 1, "speed", {"Speed Mode", "/s"}},
    {"bestNumMode10_2", Amazing, 0, 23, 0.005f, 0, kViolet, 5, 1, "amazing_2", {"Amazing Mode", "2 x 2"}},
    {"bestNumMode10_5", Amazing, 5, 17, 0.005f, 75, kViolet, 5, 1, "amazing_5", {"5 x 5"}},
    {"bestNumMode10_10", Amazing, 15, 7, 0.005f, 50, kViolet, 5, 1, "amazing_10", {"10 x 10"}},
    {"bestNumMode29_1", Flashbang, 1, 12, 0.003f, 80, Rgb{244, 164, 96}, 5, 3, "flashbang", {"Flashbang Mode"}},
    {"bestNumMode28_1", Shake, 1, 12, 0.005f, 80, kEarth, 5, 2, "shake_slight", {"Shake Mode", "SLIGHT"}},
    {"bestNumMode28_2", Shake, 2, 12, 0.003f, 80, kEarth, 5, 2, "shake_strong", {"STRONG"}},
    {"bestNumMode28_3", Shake, 3, 8, 0.003f, 70, kEarth, 5, 2, "shake_doom", {"DOOM"}},
    {"bestNumMode32_1", Storm, 0, 12, 0.002f, 80, Rgb{50, 150, 208}, 5, 2, "storm", {"Storm Mode"}},
    {"bestNumMode40_4", Hardcore, 4, 16, 0.004f, 80, kViolet, 20, 2, "ground", {"Hardcore Mode"}},
    {"bestNumMode40_7", Hardcore, 7, 10, 0.004f, 65, kViolet, 20, 2, "ground", {}},
    {"bestNumMode34_1", Quadruple, 0, 4, 0.002f, 60, std::nullopt, 10, 2, "quadruple", {"Quadruple Mode"}},
    {"bestNumMode30_1", TrueColor, 1, 15, 0.005f, 50, std::nullopt, 5, 2, "truecolor_certain", {"CERTAIN"}},
    {"bestNumMode30_2", TrueColor, 2, 15, 0.005f, 50, std::nullopt, 5, 2, "truecolor_2color", {"2 COLORS"}},
    {"bestNumMode30_3", TrueColor, 3, 14, 0.001f, 50, std::nullopt, 5, 2, "truecolor_switch", {"SWITCH"}},
    {"bestNumMode30_4", TrueColor, 4, 12, 0.001f, 50, std::nullopt, 5, 2, "truecolor_2switch", {"2 SWITCHES"}},
};
// GoogleTest needs a different name for each instance and accepts letters, digits and underscores
// in it, which the best keys satisfy.
INSTANTIATE_TEST_SUITE_P(, Streams, testing::ValuesIn(kVariants), [](const auto& test) { return test.param.bestKey; });

TEST(StreamEndings, ATouchBesideTheTilesBlinksRedAndOnlyTrueColorKeepsItsScore) {
  for (const Variant& variant : kVariants) {
    // One touch beside the tiles does not end a run of Candle; its mistakes have a test of their
    // own.
    if (variant.screen == Candle) continue;
    SCOPED_TRACE(variant.bestKey);
    Stream stream(variant.screen, variant.subMode);
    stream.bot.playFor(1s);
    // Whether a place is free depends on where the tiles stand, so the bot plays on until there is
    // one. No tick passes before the tap, which keeps the place valid.
    ASSERT_TRUE(stream.bot.playUntil([&] { return stream.bot.emptyPlace().has_value(); }));
    const Vec2 place = stream.bot.emptyPlace().value();
    stream.game.tap(place);
    // The mark has to cover the touched point as well as have the right colour, so a red tile
    // elsewhere does not pass.
    EXPECT_TRUE(std::ranges::any_of(seenTiles(stream.game), [&](const SeenTile& tile) {
      return tile.view.color == Rgb{229, 50, 50} && tile.view.box.contains(place);
    }));
    EXPECT_EQ(stream.game.shows("numBg.png"), variant.screen == TrueColor);
    EXPECT_EQ(ticksUntilPanel(stream.game), 96);
  }
}

TEST(StreamEndings, TheStartBarIsSafeOnlyOverItsFirstCell) {
  Stream stream(Arcade);
  // The boundary lies between two neighbouring points: 259 passes without a sound, 260 brings the
  // error at once.
  stream.game.tap({259, 50});
  EXPECT_THAT(stream.game.events().sounds, IsEmpty());
  stream.game.tap({260, 50});
  EXPECT_THAT(stream.game.events().sounds, ElementsAre("error_piano.mp3"));
}

TEST(StreamEndings, ABombOrAFlameEndsTheGameOnlyInsideItsOwnCell) {
  for (const auto& [screen, picture, ticks] : {std::tuple{Crazy, "sp_bomb", 96}, std::tuple{Burning, "dragon", 72}}) {
    Stream stream(screen);
    stream.bot.play();
    const Rect box = stream.awaitTile(picture).view.box;
    // One point to the left of the box has to leave the run going, so the tolerance of ordinary
    // tiles must not widen the cell of a bomb or a flame.
    stream.game.tap({box.left() - 1, box.center().y});
    EXPECT_TRUE(stream.game.shows("numBg.png"));
    stream.game.tap(box.center());
    EXPECT_FALSE(stream.game.shows("numBg.png"));
    EXPECT_EQ(ticksUntilPanel(stream.game), ticks);
  }
}

// The bomb blinks and the flame leaps on their own: the line of their row stays on the board, at its very edge.
TEST(StreamEndings, ABombOrAFlameLeavesTheLineOfItsRowSteadyOnTheBoard) {
  for (const auto& [screen, picture] : {std::pair{Crazy, "sp_bomb"}, std::pair{Burning, "dragon"}}) {
    Stream stream(screen);
    stream.bot.play();
    // Copied before the tap, because the line is looked up by where the tile stood when it was
    // hit.
    const SeenTile tile = stream.awaitTile(picture);
    stream.game.tap(tile.view.box.center());
    // Half a second is 30 ticks, well short of the panel at 72 or 96, so the board can still be
    // examined.
    stream.game.wait(0.5s);
    const std::optional<NodeView> line = steadyLineBeside(stream.game.tree(), tile.view);
    ASSERT_TRUE(line) << picture;
    EXPECT_EQ(line->position.x, -kWidth);
    EXPECT_EQ(line->size, (Size{kWidth, 2}));
    EXPECT_EQ(line->opacity, 30);
    EXPECT_EQ(line->z, 1);
    EXPECT_EQ(line->tag, -1);
  }
}

TEST(Candle, TwentyFiveMistakesPutItOutAndOnlyTheNextEndsTheGame) {
  Stream stream(Candle);
  Game& game = stream.game;
  // Before the run starts an empty place costs nothing, so this tap must not count among the 25.
  game.tap(stream.bot.emptyPlace().value());
  EXPECT_THAT(game.events().sounds, IsEmpty()) << "before the first tap";

  stream.bot.play();
  game.tap(stream.bot.emptyPlace().value());
  // One mistake takes a 25th off the width: 1 - 1/25 = 0.96.
  EXPECT_EQ(game.find("numBgCandle2.png").value().scale, Scale(0.96f, 1));
  while (!game.shows("Darkness")) game.tick();
  const std::vector<std::string> sounds = game.events().sounds;
  // One drop belongs to the wrong tap above; the other 24 come while the loop ticks without
  // touching anything.
  EXPECT_EQ(std::ranges::count(sounds, "tileDrop.wav"), 25);
  EXPECT_THAT(sounds, Not(Contains("error_piano.mp3")));

  game.tap(stream.bot.emptyPlace().value());
  EXPECT_FALSE(game.shows("Darkness"));
  EXPECT_EQ(ticksUntilPanel(game), 60);
}

TEST(Veils, FallOnTimeAndLiftWhenTheGameEnds) {
  // Both times count from the start of play: at the first the veil is still fully clear, at the
  // second fully opaque.
  struct Case {
    ScreenId screen;
    int subMode;
    Seconds stillClear;
    Seconds opaque;
  };
  for (const Case& each : {Case{Lightning, 0, 3.5s, 5.5s}, Case{Flashbang, 1, 5.9s, 6s}, Case{Shake, 3, 2.5s, 3.5s}}) {
    Stream stream(each.screen, each.subMode);
    stream.bot.playFor(each.stillClear);
    EXPECT_EQ(stream.veil(), 0);
    // Playing the difference brings the total to the second moment, for Lightning 3.5 s + 2 s =
    // 5.5 s.
    stream.bot.playFor(each.opaque - each.stillClear);
    EXPECT_EQ(stream.veil(), 255);
    stream.game.tap(stream.bot.emptyPlace().value());
    // The first check comes before a tick, so the veil has to lift with the touch itself and then
    // stay away.
    for (int tick = 0; tick < 90; ++tick, stream.game.tick()) ASSERT_EQ(stream.veil(), 0);
  }
}

TEST(Lightning, FlashesFiveTimesAtTheEndOfEveryNight) {
  Stream stream(Lightning);
  stream.bot.playFor(12s);
  std::string seen;
  // Twelve samples, three ticks apart, cover 36 ticks or 0.6 s. A '#' stands for a sample with
  // some veil and a '.' for one without, so the expected string has five veiled samples with clear
  // ones between them.
  for (int tick = 0; tick < 36; tick += 3) {
    stream.bot.playFor(kTick);
    seen += stream.veil() == 0 ? '.' : '#';
    stream.bot.playFor(2 * kTick);
  }
  EXPECT_EQ(seen, ".#.#.#.#.#..");
}

TEST(Reverse, TheTilesRiseAndTheScoreStaysAtTheTop) {
  Stream stream(Reverse);
  stream.bot.playFor(kTick);
  // One tick with the bot starts the run and lifts the tile by Reverse's start speed of 15.
  EXPECT_EQ(seenTiles(stream.game).at(0).view.box.center().y, 710 + 15);
  EXPECT_EQ(scoreOnScreen(stream.game), 1);
}

// What a part sees of a game: a view that turns, and a readout on it.
struct TurningView final : PartHost {
  explicit TurningView(Node& scene) : layer(scene.add<Layer>({})) {}

  Node& view() override { return layer; }
  TileField* field() override { return nullptr; }
  MusicManage& music() override { return sound; }
  ScorePlate* readout() override { return &plate; }

  // Declared first because the plate and the sound are built from it, and members are initialised
  // in the order of their declaration.
  Layer& layer;
  ScorePlate plate{layer};
  MusicManage& sound = layer.add<MusicManage>({});
};

// The third turn starts from 0°, or from 360° where the angle is to count every turn.
TEST_F(Stage, ATurningViewBringsItsReadoutBackUpright) {
  for (const bool withinOneRound : {true, false}) {
    SCOPED_TRACE(withinOneRound);
    TurningView game_view(scene());
    Layer& view = game_view.layer;
    ScorePlate& plate = game_view.plate;
    auto& turning =
        view.add<Turning>({}, game_view, Turning::Rules{.every = 2s, .turn = 0.5s, .withinOneRound = withinOneRound});
    turning.begin();
    // Shifts the samples to 2.5, 4.5 and 6.5 s, half a second after a turn is due, when a turn of
    // 0.5 s has just ended.
    game.wait(0.5s);
    const float third = withinOneRound ? 180 : 540;
    for (const float angle : {180.0f, 360.0f, third}) {
      game.wait(2s);
      EXPECT_EQ(view.rotation(), angle);
      // The centre of each node is mapped through the turned view to the screen, which shows
      // whether the plate has made up for the turn.
      for (const Node* node : plate.nodes()) EXPECT_EQ(node->toScreen()(node->size().center()), kReadoutPlace);
    }
    turning.stop();
    // Further turns would fall due in these 5 s if the stop did not hold.
    game.wait(5s);
    EXPECT_EQ(view.rotation(), third);
    turning.beforePanel();
    EXPECT_EQ(view.rotation(), 0);
    scene().removeAllChildren();
  }
}

TEST(Amazing, EveryGridCanBePlayed) {
  for (int columns = 2; columns <= 10; ++columns) {
    Stream stream(Amazing, columns);
    EXPECT_TRUE(stream.bot.playUntil([&] { return scoreOnScreen(stream.game) >= 30; })) << columns;
  }
}

TEST(Amazing, TheSpeedStopsJustAboveItsCap) {
  Stream stream(Amazing, 10);
  // From 7 at 0.005 a tick the speed needs 3000 ticks, or 50 s, to reach 22, so 60 s lead past
  // that point.
  stream.bot.playFor(60s);
  const float before = seenTiles(stream.game).at(3).view.position.y;
  stream.game.tick();
  // The moved tile is sought in the whole list, so the check does not depend on its keeping index
  // 3 during the tick.
  EXPECT_TRUE(std::ranges::any_of(seenTiles(stream.game), [&](const SeenTile& tile) {
    return std::abs(before - tile.view.position.y - 22.003f) < 0.004f;
  }));
}

TEST(Shake, EachLevelJoltsAndShufflesAsItShould) {
  struct Case {
    int subMode;
    Seconds firstQuake;
    float firstJolt;
    int shuffled;
  };
  for (const Case& each : {Case{1, 3s, 200, 0}, Case{2, 3s, 400, 4}, Case{3, 1.2s, 400, 6}}) {
    SCOPED_TRACE(each.subMode);
    Stream stream(Shake, each.subMode);
    // Reads the jolting node by its index, so a node added in front of it in the tree would break
    // this.
    const auto lift = [&] { return stream.game.tree().at(1).position.y; };
    stream.bot.playFor(each.firstQuake);
    EXPECT_EQ(lift(), 0);
    // Two of a jolt's 2.4 ticks give 200 * 2 / 2.4 = 166.7 on the first level and 333.3 on the
    // others.
    stream.bot.playFor(2 * kTick);
    EXPECT_NEAR(lift(), each.firstJolt * 2 / 2.4, 0.1);  // A jolt takes 2.4 ticks.
    stream.bot.playFor(10 * kTick);
    EXPECT_EQ(std::ranges::count(stream.game.tree(), Scale{0.1f}, &NodeView::scale), each.shuffled);
  }
}

TEST(Hidden, AMissedTileShowsItself) {
  Stream stream(Hidden);
  stream.bot.playFor(3s);
  while (std::ranges::count(stream.game.events().sounds, "error_piano.mp3") == 0) stream.game.tick();
  // 66 ticks and then 5 make 71, one short of the 72 after which the panel opens, so this is the
  // last view of the board.
  stream.game.wait(1.1s);
  stream.game.tick(5);
  const SeenTile lowest = seenTiles(stream.game).at(0);
  EXPECT_EQ(lowest.view.opacity, 255);
  EXPECT_EQ(lowest.view.position.y, 0);
}

TEST(Speed, ThePlateOnlyEverShowsTheSpeedAndTheBestIsAFloat) {
  Stream stream(Speed);
  stream.bot.play();
  // The exact list proves that no score stands beside the speed.
  EXPECT_THAT(stream.game.texts(), ElementsAre("0.000", "/s"));
  stream.game.tick();
  EXPECT_THAT(stream.game.texts(), Contains("3.149"));
  stream.bot.playFor(5s);
  ASSERT_TRUE(stream.bot.loseToPanel());
  // In a first run the best is the speed just reached, so the panel has to show the stored float
  // to three decimals.
  EXPECT_THAT(stream.game.texts(),
              Contains(fmt::format("{:.3f}", stream.game.stored<float>("bestSpeedMode4").value())));
}

TEST(Storm, IceTakesATapThatScoresNothing) {
  Stream stream(Storm);
  stream.awaitTile("IceBlock");
  stream.game.wait(0.15s);
  const int score = scoreOnScreen(stream.game);
  const std::vector<SeenTile> tiles = seenTiles(stream.game);
  const Vec2 iced =
      std::ranges::find_if(tiles, [](const SeenTile& tile) { return tile.wears("IceBlock"); })->view.box.center();
  // Discards the sounds gathered while waiting, so that the tap below is heard alone.
  stream.game.events();
  // No tick passes between the two taps, so the place stays on the tile: the first breaks the ice,
  // the second scores.
  stream.game.tap(iced);
  EXPECT_THAT(stream.game.events().sounds, ElementsAre("broken.wav"));
  stream.game.tap(iced);
  EXPECT_EQ(scoreOnScreen(stream.game), score + 1);
}

TEST(Hardcore, ANegativeScoreEndsTheGameShowsItsSignAndEmptiesButNeverOverdrawsTheWallet) {
  Stream stream(Hardcore, 4, {{"coins", 1}});
  int score = 0;
  while (score >= 0) {
    const Vec2 special = stream.awaitTile("hardcore_sub").view.box.center();
    // The special tile costs 200, so a score of 12 becomes -188 and ends the loop. The score is
    // read right before the tap, as it can rise while the tile is awaited.
    score = scoreOnScreen(stream.game) - 200;
    stream.game.tap(special);
  }
  EXPECT_EQ(ticksUntilPanel(stream.game), 96);
  stream.game.wait(1s);
  EXPECT_EQ(stream.game.find(std::to_string(score)).value().kind, "digits");
  // At 20 points a diamond, -188 would take 9 out of a wallet holding 1; it has to stop at 0.
  EXPECT_EQ(stream.game.stored<int>("coins"), 0);
  EXPECT_EQ(stream.game.stored<int>("bestNumMode40_4"), std::nullopt);
}

TEST(Quadruple, FourFingersScoreFourAndSoundOneNote) {
  Stream stream(Quadruple);
  std::vector<Finger> fingers;
  for (const SeenTile& tile : seenTiles(stream.game)) {
    // Picks one row by its height. The ids follow the order of finding, and the sort below
    // reorders the fingers without changing them.
    if (tile.view.position.y == kHeight / 8)
      fingers.push_back({static_cast<int>(fingers.size()), tile.view.box.center()});
  }
  std::ranges::sort(fingers, {}, [](const Finger& finger) { return finger.at.x; });
  stream.game.touch(TouchPhase::Began, fingers);
  EXPECT_EQ(scoreOnScreen(stream.game), 4);
  EXPECT_EQ(stream.game.events().sounds.size(), 1);
}

TEST(Quadruple, NotesAreThreeTicksApartAndAWrongFingerVoidsThoseAfterIt) {
  Stream stream(Quadruple);
  Game& game = stream.game;
  std::vector<std::size_t> notes;
  for (int tick = 0; tick < 4; ++tick, game.tick()) {
    stream.bot.play();
    notes.push_back(game.events().sounds.size());
  }
  // The bot plays in all four ticks, yet a note comes with the first and the fourth alone.
  EXPECT_THAT(notes, ElementsAre(1, 0, 0, 1));

  const Vec2 tile = seenTiles(game).back().view.box.center();
  // The order matters: the finger in the wrong place comes first, so the one on the tile adds
  // nothing and the score stays at 4.
  game.touch(TouchPhase::Began, std::array{Finger{0, {600, 5}}, Finger{1, tile}});
  ASSERT_TRUE(stream.bot.loseToPanel());
  EXPECT_EQ(sharedNumber(game), 4);
}

TEST(TrueColor, TouchesWaitForTheThanksAndTheOpening) {
  for (const auto& [subMode, wait] : {std::pair{2, 1.35s}, std::pair{4, 4.35s}}) {
    Game game({{"modeNumTrueColor", subMode}});
    game.open(TrueColor);
    // One tick before the wait is over, the bot's touch has to be ignored; the touch after that
    // tick has to start the run.
    game.wait(wait - kTick);
    StreamBot(game).playFor(kTick);
    EXPECT_TRUE(game.shows("Start"));
    StreamBot(game).play();
    EXPECT_FALSE(game.shows("Start"));
  }
}

// While both colours are still large in the middle, the first lies over the second, and the stars burst under both
// and under the score.
TEST(TrueColor, TheOpeningLaysTheFirstColourOverTheSecondAndItsStarsUnderTheScore) {
  Game game({{"modeNumTrueColor", 2}});
  game.open(TrueColor);
  game.wait(0.3s + 2 * kTick);
  std::vector<NodeView> tree = game.tree();
  std::vector<std::ptrdiff_t> colours;
  // What is drawn later has a higher place in the tree, so the second colour found, on the right,
  // lies on top.
  for (std::ptrdiff_t place = 0; place < std::ssize(tree); ++place) {
    if (tree[place].showsPicture("color0")) colours.push_back(place);
  }
  ASSERT_EQ(colours.size(), 2U);
  EXPECT_TRUE(tree[colours[0]].box.intersects(tree[colours[1]].box));
  EXPECT_LT(tree[colours[0]].box.center().x, kWidth / 2);
  EXPECT_GT(tree[colours[1]].box.center().x, kWidth / 2);

  game.wait(0.05s);
  tree = game.tree();
  const std::ptrdiff_t score = drawingPlace(tree, isScoreLabel);
  int bursts = 0;
  for (std::ptrdiff_t place = 0; place < std::ssize(tree); ++place) {
    if (tree[place].picture != "star_hit_particle.plist") continue;
    ++bursts;
    EXPECT_LT(place, score);
  }
  // Without this count the loop would pass even with no burst in the tree.
  EXPECT_EQ(bursts, 2);
}

TEST(TrueColor, TheTargetChangesAfterACountdownAndAWrongColourEndsTheGame) {
  Stream stream(TrueColor, 3);
  const auto target = [&] {
    const std::vector<NodeView> views = stream.game.onScreen();
    return std::ranges::find_if(views, [](const NodeView& view) { return view.showsPicture("color0"); })->picture;
  };
  const auto first = target();
  const Rgb firstColor = seenTiles(stream.game).at(0).view.color;
  // The change falls at 8 s: a tenth of a second earlier the old target still stands beside a
  // countdown of "1".
  stream.bot.playFor(7.9s);
  EXPECT_EQ(target(), first);
  EXPECT_EQ(stream.game.find("1").value().fontSize, 45);
  stream.bot.playFor(0.1s);
  EXPECT_NE(target(), first);

  // Waits for a tile in the colour of the old target, which the change has turned into the wrong
  // one to tap.
  SeenTile tile;
  while ((tile = stream.awaitTile("tileSkin")).view.color != firstColor) stream.bot.playFor(0.1s);
  stream.game.tap(tile.view.box.center());
  const std::optional<NodeView> line = steadyLineBeside(stream.game.tree(), tile.view);
  ASSERT_TRUE(line) << "at the tile's own edge";
  // This line differs from that of a bomb or a flame, which sits at -kWidth with a z of 1.
  EXPECT_EQ(line->position.x, 0);
  EXPECT_EQ(line->z, 6) << "with the lines between the columns";
  EXPECT_EQ(ticksUntilPanel(stream.game), 72);
}

}  // namespace
}  // namespace tessaly

/*
 * Plays the stream modes with a bot and with single touches, and checks what is seen, heard and
 * stored. A Stream sets the sub mode, opens the screen and lets the opening pass; its bot then
 * keeps the run going until a condition holds or a time is over. One test takes a table of
 * variants from play to a miss and on to the panel, while the others try the particular rules of a
 * mode. Both act on the one Game that the Stream owns, so the order matters: sounds are counted
 * between the steps, and positions are read before the touch that changes them.
 */
#include <fmt/core.h>

#include <set>

#include "bots/roster.h"
#include "bots/rule_bot.h"
#include "bots/stream_bot.h"
#include "modes/ncolumnrules/moving.h"
#include "support/play.h"

namespace tessaly {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using enum ScreenId;

/// A stream whose help has gone, waiting for the first tap.
class Stream {
 public:
  // The sub mode is stored before the screen opens, because open() is given the screen alone; a
  // mode without a key for it gets none. The result of findPlayable is used unchecked, so the
  // screen has to be one that it finds. The last call is made for its effect alone: what sounded
  // during the opening is not to count in a test.
  explicit Stream(ScreenId screen, int subMode = 0) {
    if (const std::string_view key = findPlayable(screen)->subModeKey; !key.empty()) game.set(key, subMode);
    game.open(screen);
    game.wait(1s);
    game.events();
  }

  int count(std::string_view sound) { return static_cast<int>(std::ranges::count(game.events().sounds, sound)); }

  // Declared before the bot, which is built with a reference to it: members are constructed in
  // this order and destroyed in the reverse, so the game outlives the bot.
  Game game;
  RuleBot bot{game};
};

struct Variant {
  // Key of the stored best number. It also names the test, so it has to be unique in the table and
  // made of letters, digits and underscores.
  const char* bestKey;
  ScreenId screen;
  int subMode;
  Rgb panel;
  int pointsPerDiamond;  ///< 0 where the diamonds are the coins picked up.
  int page;
  // The end of the PlayNum_ key that counts the plays; an empty one skips that check.
  const char* counter;
  std::vector<std::string> texts;
};

// GoogleTest finds this by the type of its argument, and prints the key in place of the struct's
// bytes when a test fails.
void PrintTo(const Variant& variant, std::ostream* out) { *out << variant.bestKey; }

class RuleStreams : public testing::TestWithParam<Variant> {};

TEST_P(RuleStreams, ABotScoresThirtyAndAMissLeadsToThePanel) {
  const Variant& variant = GetParam();
  Stream stream(variant.screen, variant.subMode);
  Game& game = stream.game;
  stream.bot.playFor(25s);
  // Checked before the bot loses on purpose, while an error can only be a mistake in its play.
  // Going on after one would test the panel of a run cut short.
  ASSERT_EQ(stream.count("error_piano.mp3"), 0);

  ASSERT_TRUE(stream.bot.loseToPanel());
  const int shared = sharedNumber(game);
  EXPECT_GE(shared, 30);
  EXPECT_THAT(game.texts(), IsSupersetOf(variant.texts));
  EXPECT_EQ(panelColor(game), variant.panel);
  // HeartBeat stores eight times the number it shares: a shared 30 is a stored best of 240.
  const int shown = variant.screen == HeartBeat ? 8 * shared : shared;
  EXPECT_EQ(game.stored<int>(variant.bestKey), shown);
  if (variant.pointsPerDiamond > 0) {
    // Integer division leaves whole diamonds: 34 points give 6 at 5 points each and 3 at 10. The
    // stored sum is compared outright, so the run has to begin without coins.
    EXPECT_EQ(game.stored<int>("coins"), shared / variant.pointsPerDiamond);
  } else {
    // The score does not tell the coins here, so the panel's text is held against the stored sum:
    // 3 coins read (+ 3).
    EXPECT_THAT(game.texts(), Contains(fmt::format("(+ {})", game.stored<int>("coins").value_or(0))));
  }
  if (*variant.counter) {
    EXPECT_EQ(game.stored<int>(fmt::format("PlayNum_{}", variant.counter)), 1);
  }
  EXPECT_EQ(returnPage(game), variant.page);
}

constexpr Rgb kSurprise{211, 85, 217};
// Where a key ends in an underscore and a number, that number is the sub mode. The first row of a
// mode also asks for its title; its later rows ask just for the word that tells them apart.
const std::vector<Variant> kVariants{
    {"bestNumMode22", SurpriseNormal, 0, kSurprise, 5, 2, "surprise_normal", {"Surprise Mode", "NORMAL"}},
    {"bestNumMode22b", SurpriseBomb, 0, kSurprise, 5, 2, "surprise_bomb", {"BOMB"}},
    {"bestNumMode19", HeartBeat, 0, {184, 27, 19}, 5, 1, "heartbeat", {"HeartBeat Mode", "m"}},
    {"bestNumMode14", Triple, 0, {117, 149, 40}, 10, 1, "triple", {"Triple Mode"}},
    {"bestNumMode44_4", Extrude, 4, {203, 178, 150}, 5, 2, "extrude_slight", {"Extrude Mode", "SLIGHT"}},
    {"bestNumMode44_6", Extrude, 6, {203, 178, 150}, 5, 2, "extrude_strong", {"STRONG"}},
    {"bestNumMode42_4", Moving, 4, {139, 0, 139}, 5, 2, "moving_normal", {"Moving Mode", "NORMAL"}},
    {"bestNumMode42_7", Moving, 7, {139, 0, 139}, 5, 2, "moving_hard", {"HARD"}},
    {"bestNumMode74_4", Mask, 4, {138, 123, 194}, 5, 3, "", {"Mask Mode"}},
    {"bestNumMode59_4", Sandy, 4, {217, 131, 93}, 0, 3, "sandy", {"Sandy Mode"}},
    {"bestNumMode47_1", Half, 1, {65, 191, 199}, 5, 2, "half_normal", {"Half Mode", "NORMAL"}},
    {"bestNumMode47_2", Half, 2, {65, 191, 199}, 5, 2, "half_hard", {"HARD"}},
    {"bestNumMode47_3", Half, 3, {65, 191, 199}, 5, 2, "half_death", {"DEATH"}},
    {"bestNumMode47_4", Half, 4, {65, 191, 199}, 5, 2, "half_mirror", {"MIRROR"}},
    {"bestNumMode58_1", Survival, 1, {139, 0, 139}, 0, 3, "survival_grow", {"Survival Mode", "GROW"}},
    {"bestNumMode58_2", Survival, 2, {139, 0, 139}, 0, 3, "survival_cycle", {"CYCLE"}},
    {"bestNumMode58_3", Survival, 3, {139, 0, 139}, 0, 3, "survival_random", {"RANDOM"}},
};
INSTANTIATE_TEST_SUITE_P(, RuleStreams, testing::ValuesIn(kVariants),
                         [](const auto& test) { return test.param.bestKey; });

TEST(Surprise, APickedMarkPaysAPrizeAndTheBombEndsTheRun) {
  Stream stream(SurpriseBomb);
  Game& game = stream.game;
  ASSERT_TRUE(stream.bot.playUntil([&] { return game.shows("surpriseParticle.plist"); }, 30s));
  // The prize bursts over the score, not among the tiles.
  const std::vector<NodeView> burst = game.tree();
  // A higher drawing place is drawn later and so lies on top.
  EXPECT_GT(drawingPlace(burst, showing("surpriseParticle.plist")), drawingPlace(burst, isScoreLabel));
  EXPECT_EQ(stream.count("surprise.wav"), 1);
  EXPECT_TRUE(std::ranges::any_of(game.onScreen(), [](const NodeView& view) { return view.showsPicture("addNum"); }));

  // Before the bot would pick one of its row.
  ASSERT_TRUE(stream.bot.playUntil(
      [&] {
        const auto bomb = game.find("sp_bomb.png");
        return bomb && bomb->box.center().y < 1050 && scoreOnScreen(game) > 30;
      },
      60s));
  game.tap(game.find("sp_bomb.png")->box.center());
  // The touched bomb stays fully visible while the score's plate goes at once; the panel follows
  // 78 ticks later.
  EXPECT_EQ(game.find("sp_bomb.png")->opacity, 255);
  EXPECT_FALSE(game.shows("numBg.png"));
  EXPECT_EQ(ticksUntilPanel(game), 78);
  EXPECT_EQ(stream.count("error_piano.mp3"), 1);
}

TEST(HeartBeat, TouchesBesideTheTilesCostHeartsOnlyOnceItRunsAndTheLastHeartEndsIt) {
  Stream stream(HeartBeat);
  Game& game = stream.game;
  game.tap({600, 1000});
  EXPECT_THAT(game.events().sounds, IsEmpty());
  stream.bot.play();
  game.tick();
  EXPECT_EQ(scoreOnScreen(game), 16);
  // Each touch costs 5, so the score goes from 16 through 11, 6 and 1 to -4, and the fourth touch
  // ends the run.
  for (int lost = 1; lost <= 4; ++lost) {
    // value() throws when no place is empty, which fails the test instead of letting it tap a
    // tile.
    game.tap(StreamBot(game).emptyPlace().value());
    EXPECT_EQ(scoreOnScreen(game), 16 - 5 * lost);
  }
  EXPECT_EQ(stream.count("tileDrop.wav"), 4);
  game.tick();
  EXPECT_TRUE(game.shows("numBg3.png"));
  EXPECT_EQ(ticksUntilPanel(game), 96);
  EXPECT_TRUE(game.shows("m"));

  // The title rises 30 to make room, and the distance tag hangs 35 under it.
  game.wait(1s);
  const NodeView title = game.find("HeartBeat Mode").value();
  const NodeView tag = game.find("distanceTag.png").value();
  EXPECT_FLOAT_EQ(title.box.center().y, kHeight / 2 + 340);
  EXPECT_FLOAT_EQ(tag.box.center().x, title.box.center().x);
  // Measured from middle to middle: under a title 60 high the tag hangs 30 + 35 = 65 lower.
  EXPECT_FLOAT_EQ(tag.box.center().y, title.box.center().y - (title.box.size.height / 2 + 35));
}

TEST(Triple, ThreeFingersTakeARowTogetherWithOneNote) {
  Stream stream(Triple);
  Game& game = stream.game;
  std::vector<Finger> row;
  for (const NodeView& view : game.onScreen()) {
    // The first row is told by its column width and by its bottom edge. The exact comparison works
    // because nothing has moved yet. The fingers get the ids 0, 1 and 2 in the order found.
    if (view.kind == "color" && view.size.width == kWidth / 6 && view.box.bottom() == kHeight / 6)
      row.push_back({static_cast<int>(row.size()), view.box.center()});
  }
  ASSERT_EQ(row.size(), 3u);
  // One call carries the three fingers, so the game gets them as a single touch event and not as
  // three taps in a row.
  game.touch(TouchPhase::Began, row);
  game.touch(TouchPhase::Ended, row);
  game.tick();
  EXPECT_EQ(scoreOnScreen(game), 3);
  EXPECT_EQ(std::ranges::count_if(game.events().sounds, [](const std::string& sound) { return sound != "click.mp3"; }),
            1);
}

TEST(Extrude, TheNinthTouchPushesTheTileAcrossAndLeavesItsGhost) {
  Stream stream(Extrude, 4);
  Game& game = stream.game;
  // Stops at exactly 9, since the ghost has to be looked for right after the push.
  ASSERT_TRUE(stream.bot.playUntil([&] { return scoreOnScreen(game) == 9; }));
  EXPECT_EQ(stream.count("extrude.mp3"), 1);
  EXPECT_TRUE(std::ranges::any_of(
      game.onScreen(), [](const NodeView& view) { return view.kind == "color" && view.opacity == 60 && view.z == 0; }));
  ASSERT_TRUE(stream.bot.playUntil([&] { return scoreOnScreen(game) >= 40; }));
  EXPECT_EQ(stream.count("error_piano.mp3"), 0);
}

// slide returns the next position and may turn the speed, which it takes by reference, so the
// order of these calls matters: each one starts with the speed that the last one left.
TEST(Moving, ATileAlreadyOutsideIsBroughtBackAndAnOrdinaryOneBounces) {
  constexpr float kRight = 480;
  float speed = 12;
  EXPECT_EQ(Mode42::slide(-5, speed, kRight), 7);
  // 485 + 12 would be 497, further out, so the tile is set on the edge at 480. The speed keeps its
  // sign: if tiles outside turned it, one beyond each edge would turn it twice.
  EXPECT_EQ(Mode42::slide(kRight + 5, speed, kRight), kRight);
  EXPECT_EQ(speed, 12) << "two tiles outside opposite edges";
  // From inside, 475 + 12 = 487 may overshoot for this step; what changes is the speed, to -12 for
  // the next.
  EXPECT_EQ(Mode42::slide(kRight - 5, speed, kRight), kRight + 7);
  EXPECT_EQ(speed, -12);
  EXPECT_EQ(Mode42::slide(kRight, speed, kRight), kRight - 12) << "at the edge is inside";
}

TEST(Mask, ACoveredRowHidesItsTileUntilTwoThirdsDown) {
  Stream stream(Mask, 4);
  Game& game = stream.game;
  // The cover is known by its shape alone, as wide as the screen and a quarter as high. The whole
  // tree is searched, so a cover still above the screen is found too, which is why the first wait
  // below also asks for its bottom edge to be on the screen.
  const auto cover = [&] {
    for (const NodeView& view : game.tree()) {
      if (view.kind == "color" && view.size.width == kWidth && view.size.height == kHeight / 4) return view;
    }
    return NodeView{};
  };
  ASSERT_TRUE(stream.bot.playUntil([&] { return cover().opacity == 255 && cover().box.bottom() < kHeight; }));
  ASSERT_TRUE(stream.bot.playUntil([&] { return cover().opacity < 255; }));
  EXPECT_LE(cover().box.bottom(), 2 * kHeight / 3);
  // The fade is noticed some way past the line, so a band of 45 is allowed: on a screen 1200 high
  // the bottom edge would be above 755 and at most at 800.
  EXPECT_GT(cover().box.bottom(), 2 * kHeight / 3 - 45);
}

TEST(Sandy, TheCloudSweepsAfterASecondAndCoinsPayWithoutAPoint) {
  Stream stream(Sandy, 4);
  Game& game = stream.game;
  const auto cloudY = [&] {
    // The tree needs a name of its own, because the iterator found below points into it and must
    // not outlive it.
    const std::vector<NodeView> tree = game.tree();
    return std::ranges::find_if(tree, [](const NodeView& view) { return view.showsPicture("cloudMask"); })->position.y;
  };
  const float waiting = cloudY();
  // The cloud passes over the score's plate, but under its number.
  const std::vector<NodeView> tree = game.tree();
  const std::ptrdiff_t cloud = drawingPlace(tree, showing("cloudMask"));
  EXPECT_GT(cloud, drawingPlace(tree, showing("numBg.png")));
  EXPECT_LT(cloud, drawingPlace(tree, isScoreLabel));
  stream.bot.playFor(1s);
  // Unmoved after one second of play, and lower after two more: the sweep begins in between.
  EXPECT_EQ(cloudY(), waiting);
  stream.bot.playFor(2s);
  EXPECT_LT(cloudY(), waiting);

  ASSERT_TRUE(stream.bot.playUntil([&] { return game.shows("+1"); }, 20s));
  EXPECT_GE(stream.count("getScore.mp3"), 1);
  ASSERT_TRUE(stream.bot.loseToPanel());
  EXPECT_FALSE(game.shows("cloudMask.png"));
  EXPECT_GE(game.stored<int>("coins").value_or(0), 1);
}

TEST(Half, TheLeftHalfTakesNoTouchAndTheMirrorPlaysTheOtherWay) {
  for (const int subMode : {1, 4}) {
    Stream stream(Half, subMode);
    Game& game = stream.game;
    // The exact middle still belongs to the half that takes no touch. Neither tap may end the run,
    // since the Start tile is played right after them.
    game.tap({kWidth / 2, 60});
    game.tap({100, 400});
    EXPECT_THAT(game.events().sounds, IsEmpty());
    const NodeView start = game.find("Start").value();
    EXPECT_GT(start.box.center().x, kWidth / 2);
    EXPECT_EQ(start.color, kRed);
    game.tap(start.box.center());
    EXPECT_EQ(scoreOnScreen(game), 1);
  }
}

/// The number of columns that the big label shows, if it shows one.
std::optional<int> poppedColumns(const Game& game) {
  for (const NodeView& view : game.onScreen()) {
    // The label is known by its font size, and a faded one does not count. std::stoi throws on
    // words, so no other visible text of this size may be on the screen.
    if (view.fontSize == 75 && view.text && view.opacity > 0) return std::stoi(*view.text);
  }
  return std::nullopt;
}

/// A tile of the row passing at `y`.
std::optional<NodeView> tileAt(const Game& game, float y) {
  for (const SeenTile& tile : seenTiles(game)) {
    if (tile.view.box.bottom() < y && y < tile.view.box.top()) return tile.view;
  }
  return std::nullopt;
}

std::optional<NodeView> errorMarker(const Game& game) {
  for (const NodeView& view : game.onScreen()) {
    if (view.kind == "color" && view.color == kErrorRed) return view;
  }
  return std::nullopt;
}

TEST(Survival, TheColumnsChangeByTheSubModeAndTheBotLivesThroughEveryNumber) {
  for (const int subMode : {1, 2, 3}) {
    SCOPED_TRACE(subMode);
    Stream stream(Survival, subMode);
    Game& game = stream.game;
    std::vector<int> pops;
    std::set<float> widths;
    // The condition is never met, so the bot plays the full 70 seconds and the lambda serves to
    // take notes on the way.
    stream.bot.playUntil(
        [&] {
          const std::optional<int> shown = poppedColumns(game);
          // The label stays for many ticks, so a number is noted only when it differs from the
          // last one noted.
          if (shown && (pops.empty() || pops.back() != *shown)) pops.push_back(*shown);
          // Rounded so that a set can hold the widths: 640 / 3 = 213.33 is kept as 213, beside 320
          // for two columns and 64 for ten.
          for (const SeenTile& tile : seenTiles(game)) widths.insert(std::round(tile.view.size.width));
          return false;
        },
        70s);
    EXPECT_EQ(stream.count("error_piano.mp3"), 0);
    EXPECT_GE(scoreOnScreen(game), 100);

    if (subMode == 1) {
      EXPECT_THAT(pops, ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10));
      EXPECT_THAT(widths, IsSupersetOf({320.0f, 213.0f, 64.0f}));
      const NodeView before = tileAt(game, 600).value();
      game.tick();
      // The row falls 11 in a tick, so the search point falls 11 as well and meets the same row: a
      // bottom edge at 550 is then at 539.
      EXPECT_EQ(tileAt(game, 600 - 11)->box.bottom(), before.box.bottom() - 11) << "the speed of ten columns";
    } else if (subMode == 2) {
      ASSERT_GE(pops.size(), 17u);
      // Up from 3 to 10 is eight numbers, down from 9 to 2 eight more, and the seventeenth shows
      // that it turns upwards again.
      EXPECT_THAT(std::vector(pops.begin(), pops.begin() + 17),
                  ElementsAre(3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2, 3));
    } else {
      EXPECT_GE(pops.size(), 12u);
      EXPECT_EQ(std::ranges::adjacent_find(pops), pops.end());
      EXPECT_TRUE(std::ranges::all_of(pops, [](int n) { return n >= 2 && n <= 10; }));
    }
  }
}

TEST(Survival, TheStartBarTakesNoTouchAtAll) {
  Stream stream(Survival, 1);
  Game& game = stream.game;
  game.wait(3s);  // The thanks of the first play.
  game.tap({50, 50});
  EXPECT_EQ(stream.count("error_piano.mp3"), 1);
  const std::optional<NodeView> marker = errorMarker(game);
  ASSERT_TRUE(marker);
  // The marker fills the touched cell of the bar, half the screen wide, as the run starts with two
  // columns.
  EXPECT_EQ(marker->box, (Rect{{0, 0}, {kWidth / 2, kHeight / 2}}));
  EXPECT_EQ(ticksUntilPanel(game), 96);
}

TEST(Survival, ATouchBesideTheRowsEndsTheRunOnTheCellOfTheTouchedRow) {
  Stream stream(Survival, 3);
  Game& game = stream.game;
  // Waits for a +1 too, so that a coin has surely been picked up for the checks at the end.
  ASSERT_TRUE(stream.bot.playUntil([&] { return game.shows("+1") && scoreOnScreen(game) >= 40; }, 40s));
  const int score = scoreOnScreen(game);
  const std::vector<SeenTile> tiles = seenTiles(game);
  std::optional<Vec2> beside;
  // Tries points 7 apart, row by row from y = 300, and stops both loops at the first that is out
  // of reach of the tiles.
  for (float y = 300; y < 800 && !beside; y += 7) {
    for (float x = 5; x < kWidth && !beside; x += 7) {
      const auto reaches = [&](const SeenTile& tile) {
        const Rect& box = tile.view.box;
        // The box grown by 71 on each side, hence 142 in width and height: a tile from 200 to 300
        // reaches from 129 to 371.
        return Rect{box.origin - Vec2{71, 71}, {box.size.width + 142, box.size.height + 142}}.contains({x, y});
      };
      if (std::ranges::none_of(tiles, reaches)) beside = Vec2{x, y};
    }
  }
  ASSERT_TRUE(beside);
  // Read before the tap, to tell which row was touched. value() throws if no tile lies at that
  // height.
  const NodeView row = tileAt(game, beside->y).value();
  game.tap(*beside);

  const std::optional<NodeView> marker = errorMarker(game);
  ASSERT_TRUE(marker);
  EXPECT_EQ(marker->size, row.size);
  EXPECT_EQ(marker->box.bottom(), row.box.bottom());
  // Size and bottom edge are those of the row's tile; the marker's sides must enclose the touched
  // point, so it marks the empty cell and not the tile.
  EXPECT_LE(marker->box.left(), beside->x);
  EXPECT_GE(marker->box.right(), beside->x);
  EXPECT_EQ(ticksUntilPanel(game), 96);
  game.wait(1s);
  EXPECT_EQ(stream.count("error_piano.mp3"), 1);
  // The wrong touch adds nothing: the best is the score read before it.
  EXPECT_EQ(game.stored<int>("bestNumMode58_3"), score);
  const int coins = game.stored<int>("coins").value_or(0);
  EXPECT_GE(coins, 1);
  EXPECT_THAT(game.texts(), Contains(fmt::format("(+ {})", coins)));
}

}  // namespace
}  // namespace tessaly

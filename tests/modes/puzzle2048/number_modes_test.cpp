/*
 * Plays both forms of the 2048 game through its screen: a bot reads the grid and swipes, and the
 * tests compare sounds, texts, stored values and the clock. The parameterised tests run the same
 * steps on the classic and the timed form, while the later ones build a particular ending or count
 * ticks on one form. Reading the events also empties them, so a check of sounds covers only what
 * came after the previous read.
 */
#include "bots/number_bot.h"
#include "support/play.h"

namespace tessaly {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using Direction = NumberBot::Direction;
using enum ScreenId;

constexpr Vec2 kBackBar{590, 130};  // Clear of the panel's buttons, which come over it.

struct Variant {
  ScreenId screen;
  const char* bestKey;
  const char* counter;
  const char* caption;
};

class NumberModes : public testing::TestWithParam<Variant> {
 protected:
  NumberModes() {
    game.open(GetParam().screen);
    game.wait(1s);
    game.events();
  }

  Game game;
  // Built from game, so it has to be declared after it.
  NumberBot bot{game};
};

TEST_P(NumberModes, ABotSwipesToA64AndThenToThePanel) {
  const Variant& variant = GetParam();
  ASSERT_TRUE(bot.playUntil([&] { return bot.highest() >= 64; }, 60s));
  ASSERT_TRUE(bot.loseToPanel());
  EXPECT_THAT(game.events().sounds, Not(Contains("error_piano.mp3")));

  const int score = sharedNumber(game);
  EXPECT_GE(score, 64 * 2);
  EXPECT_THAT(game.texts(), IsSupersetOf({"2048S Mode", variant.caption}));
  EXPECT_EQ(panelColor(game), (Rgb{236, 196, 0}));
  EXPECT_EQ(game.stored<int>(variant.bestKey), score);
  // Compared without a default, so the key must be stored even when a score under 200 pays 0.
  EXPECT_EQ(game.stored<int>("coins"), score / 200);
  EXPECT_EQ(game.stored<int>(std::string("PlayNum_") + variant.counter), 1);
  EXPECT_EQ(returnPage(game), 2) << "the second mode page";
}

TEST_P(NumberModes, OnlyTheLastStepOfASwipeCountsAndATapMovesNothing) {
  // Lengths 5 and 6 lie on either side of what counts as a swipe: the first plays no mp3, the
  // second exactly one sound.
  bot.swipe(Direction::Left, 5);
  game.tap(kCenter);
  EXPECT_THAT(game.events().sounds, Not(Contains(testing::EndsWith(".mp3"))));
  bot.swipe(Direction::Left, 6);
  EXPECT_EQ(game.events().sounds.size(), 1);
}

TEST_P(NumberModes, NoOnTheBackDialogGoesOnWithTheSameBoardAndYesLeavesForTheSecondPage) {
  bot.swipe(Direction::Down);
  game.wait(0.5s);
  const auto board = bot.seenGrid();
  game.tap(kBackBar);
  EXPECT_TRUE(game.shows("Back to Main Page?"));
  bot.swipe(Direction::Up);
  game.wait(0.5s);
  game.press("NO");
  EXPECT_FALSE(game.shows("Back to Main Page?"));
  EXPECT_EQ(bot.seenGrid(), board);
  bot.swipe(Direction::Up);
  EXPECT_FALSE(game.events().sounds.empty());

  game.tap(kBackBar);
  game.press("YES");
  game.wait(0.5s);
  EXPECT_EQ(game.screen(), Menu);
  // The menu slides its pages sideways by whole screen widths, so an x of -2 * kWidth means page
  // 2.
  EXPECT_EQ(static_cast<int>(-game.tree().at(1).position.x / kWidth), 2) << "the second mode page";
}

INSTANTIATE_TEST_SUITE_P(, NumberModes,
                         testing::Values(Variant{Classic2048, "bestNumMode49", "2048s_classic", "CLASSIC"},
                                         Variant{Timed2048, "bestNumMode49b", "2048s_timed", "TIMED"}),
                         [](const auto& test) { return std::string(test.param.bestKey); });

/// A move after which the new number fills the board for good, whichever it is.
std::optional<Direction> lastMove(const NumberBot::Grid& grid) {
  for (const Direction direction : {Direction::Left, Direction::Right, Direction::Up, Direction::Down}) {
    NumberBot::Grid moved = NumberBot::after(grid, direction);
    // A swipe that changes nothing brings no new number and so cannot be the last.
    if (moved == grid) continue;
    // The hole is the last empty cell found, which is the only one once the count is 1.
    int empty = 0;
    std::pair<int, int> hole;
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 4; ++column) {
        if (moved[row][column] == 0) {
          ++empty;
          hole = {row, column};
        }
      }
    }
    if (empty != 1) continue;
    // With the hole filled, the board is stuck when none of the four moves changes it; beside a 2,
    // a new 2 would still merge.
    const auto isStuck = [&](int value) {
      NumberBot::Grid full = moved;
      full[hole.first][hole.second] = value;
      return std::ranges::none_of(std::array{Direction::Left, Direction::Right, Direction::Up, Direction::Down},
                                  [&](Direction next) { return NumberBot::after(full, next) != full; });
    };
    // The new number can be 2 or 4 and is not known beforehand, so both have to block the board.
    if (isStuck(2) && isStuck(4)) return direction;
  }
  return std::nullopt;
}

TEST(Classic2048, AGameThatEndsBehindTheBackDialogKeepsItsTouchOffAfterNo) {
  Game game;
  game.open(Classic2048);
  NumberBot bot(game);
  std::optional<Direction> last;
  for (int move = 0; move < 500 && !last; ++move) {
    game.wait(0.2s);
    last = lastMove(bot.seenGrid().value());
    if (!last) bot.swipe(bot.choose(true).value_or(Direction::Down));
  }
  ASSERT_TRUE(last);
  bot.swipe(*last);
  // Opens the dialog before the panel comes, so that the game ends beneath it.
  game.tap(kBackBar);
  game.wait(1s);
  ASSERT_TRUE(showsPanel(game));
  game.press("NO");
  game.tap(kBackBar);
  EXPECT_FALSE(game.shows("Back to Main Page?"));
}

TEST(Timed2048, TheClockRunsSlowFromTheFirstTouchAndStandsStillWhileTheDialogAsks) {
  Game game;
  game.open(Timed2048);
  game.wait(1s);
  game.tap(kBackBar);
  game.press("NO");
  game.wait(1s);
  EXPECT_TRUE(game.shows("30.000"));

  game.tap(kCenter);
  game.tick();
  // The clock loses 0.95 s in sixty ticks, about 0.01583 a tick: 29.984 after one tick, 29.050
  // after sixty and 29.034 after sixty-one.
  EXPECT_TRUE(game.shows("29.984"));
  game.tick(59);
  EXPECT_TRUE(game.shows("29.050"));
  game.tap(kBackBar);
  // These two seconds cost nothing: the single tick after the dialog accounts for the whole step
  // to 29.034.
  game.wait(2s);
  EXPECT_TRUE(game.shows("29.050"));
  game.press("NO");
  game.tick();
  EXPECT_TRUE(game.shows("29.034"));
}

TEST(Timed2048, TheTimeOutHidesTheClockAndBlinksBeforeThePanel) {
  Game game;
  game.open(Timed2048);
  game.wait(1s);
  NumberBot bot(game);
  ASSERT_TRUE(bot.playUntil([&] { return game.shows("Time Out!!"); }, 40s));
  EXPECT_THAT(game.texts(), Not(Contains("\""))) << "the clock and its seconds mark are gone";
  EXPECT_EQ(std::ranges::count(game.onScreen(), std::optional<std::string>("numBg.png"), &NodeView::picture), 1)
      << "the score's plate stays";
  // 72 ticks are 1.2 s of blinking.
  EXPECT_EQ(ticksUntilPanel(game), 72);
}

}  // namespace
}  // namespace tessaly

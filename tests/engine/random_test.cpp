/*
 * Checks that the game's generators give repeatable draws from a seed and do not disturb each
 * other.
 */
#include <climits>
#include <set>

#include "engine/core/random.h"
#include "engine/ports/clock.h"
#include "support/stage.h"

namespace tessaly {
namespace {

TEST(Twister, IsTheStandardGeneratorAndDrawsEveryNumberOfAClosedRange) {
  Twister twister;
  // Draws 9,999 numbers, so that the next is the ten-thousandth, the one the C++ standard gives
  // for a default std::mt19937.
  for (int i = 1; i < 10'000; ++i) twister.next();
  EXPECT_EQ(twister.next(), 4'123'659'995U);

  twister.reseed(7);
  std::set<int> drawn;
  for (int i = 0; i < 1000; ++i) drawn.insert(twister.between(0, 9));
  EXPECT_EQ(drawn, (std::set{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(twister.between(3, 3), 3);
  // This range holds 2^32 values, one more than a 32-bit unsigned count can hold.
  const int anything = twister.between(INT_MIN, INT_MAX);
  EXPECT_TRUE(anything >= INT_MIN && anything <= INT_MAX);

  Twister again(7);
  // The same draws must be repeated in the same order to bring both generators to the same state.
  for (int i = 0; i < 1000; ++i) again.between(0, 9);
  EXPECT_EQ(again.between(3, 3), 3);
  EXPECT_EQ(again.between(INT_MIN, INT_MAX), anything);
}

using Generators = Stage;

TEST_F(Generators, TheTwisterLeavesTheOtherGeneratorsDrawsAlone) {
  // A copy, which moves on separately from the game's own generator.
  Random expected = game.context().random;
  for (int i = 0; i < 10; ++i) game.context().twister.between(0, 9);
  EXPECT_EQ(game.context().random.next(), expected.next());
}

TEST_F(Generators, ReseedingFromTheClockRepeatsTheDrawsWithinAWholeSecond) {
  Context& context = game.context();
  const auto draws = [&] {
    reseedFromClock(context);
    std::vector<int> some;
    some.reserve(5);
    for (int i = 0; i < 5; ++i) some.push_back(context.random.getRandomNumber(0, 1000));
    return some;
  };
  const std::int64_t second = context.clock.secondsSince1970();
  const std::vector<int> first = draws();
  // Ticks on until the clock shows a new second, reseeding each time.
  while (context.clock.secondsSince1970() == second) {
    EXPECT_EQ(draws(), first);
    game.tick();
  }
  EXPECT_NE(draws(), first);
}

}  // namespace
}  // namespace tessaly

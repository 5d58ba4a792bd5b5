/*
 * Checks how a planet arms its blocks in batches, lays a coin, and takes a raised block back in. A
 * block goes from resting to armed when a batch is drawn, to raised once the ball has passed it,
 * then through moving back to resting when it is knocked back. The tests count blocks by state
 * after each such step.
 */
#include "play/boards/planet.h"

#include <algorithm>

#include "support/stage.h"

namespace tessaly {
namespace {

using State = Planet::BlockState;

class PlanetTest : public Stage {
 protected:
  Planet& planet(bool laysCoins) {
    return scene().add<Planet>({.at = kCenter}, Planet::Rules{.laysCoins = laysCoins}, 0);
  }

  static long count(const Planet& planet, State state) {
    return std::ranges::count(planet.blocks(), state, &Planet::Block::state);
  }
};

// The count is 3 plus half the batches drawn, rounded down, so it reaches 18 at the thirtieth
// batch; the last ten of the forty show that it stops there.
TEST_F(PlanetTest, BatchesGrowEveryOtherTimeUntilEveryArmableSlotIsArmed) {
  Planet& only = planet(false);
  std::vector<int> armed;
  for (int batch = 0; batch < 40; ++batch) {
    only.drawBatch();
    armed.push_back(only.armCount());
  }
  EXPECT_THAT(std::vector(armed.begin(), armed.begin() + 6), testing::ElementsAre(3, 4, 4, 5, 5, 6));
  EXPECT_EQ(armed.back(), 18);
  // Eighteen to arm, and seventeen slots to arm them in: the batch still ends.
  EXPECT_EQ(count(only, State::Armed), 17);
  for (int slot = 0; slot < Planet::kFirstArmableSlot; ++slot) EXPECT_EQ(only.blocks()[slot].state, State::Resting);
}

TEST_F(PlanetTest, TheFirstBatchLaysACoinInThePlaceOfOneOfItsThreeBlocks) {
  Planet& surfer = planet(true);
  surfer.drawBatch();
  // Three to arm less the one whose place the coin takes.
  EXPECT_EQ(count(surfer, State::Armed), 2);
}

TEST_F(PlanetTest, ATapKnocksBackTheRaisedBlockOfLowestSlotAndScoresWhenItIsIn) {
  Planet& surfer = planet(false);
  surfer.drawBatch();
  // The ball has passed them all in this round: they rise at once.
  surfer.orbit(359);
  game.tick(5);
  ASSERT_EQ(count(surfer, State::Raised), 3);
  // Blocks are listed by slot, so the first raised one found has the lowest slot. The iterator is
  // kept to follow that same block through its later states.
  const auto lowest = std::ranges::find(surfer.blocks(), State::Raised, &Planet::Block::state);

  int points = 0;
  EXPECT_TRUE(surfer.knockBack([&] { ++points; }));
  EXPECT_EQ(lowest->state, State::Moving);
  EXPECT_EQ(count(surfer, State::Raised), 2);
  // The point comes with the callback, between 0.9 and 1.1 seconds after the tap, not with the tap
  // itself.
  game.wait(0.9s);
  EXPECT_EQ(points, 0);
  game.wait(0.2s);
  EXPECT_EQ(points, 1);
  EXPECT_EQ(lowest->state, State::Resting);
}

}  // namespace
}  // namespace tessaly

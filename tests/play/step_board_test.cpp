#include "play/boards/step_board.h"

#include "support/stage.h"

namespace tessaly {
namespace {

// Taps that come faster than the board steps find every row in its place, up to the finish.
TEST_F(Stage, QuickTapsNeverLeaveTheBoardShort) {
  for (const int ticksBetweenTaps : {1, 2, 3, 9}) {
    SCOPED_TRACE(ticksBetweenTaps);
    auto& board = scene().add<StepBoard>({}, StepBoard::Rules{.target = 20}, Picture{}, [] { return kBlack; });
    for (int tap = 0; tap < 200 && !board.isFinished(); ++tap) {
      board.touch(board.tile(board.tilesDone()).center());
      game.tick(ticksBetweenTaps);
    }
    EXPECT_TRUE(board.isFinished());
    board.remove();
    game.tick();
  }
}

// Right after a tap the next tile is still a row up: a touch that aims for it is early, not wrong.
TEST_F(Stage, ATouchBeforeTheNextTileHasComeDownIsNoWrongTap) {
  auto& board = scene().add<StepBoard>({}, StepBoard::Rules{.target = 50}, Picture{}, [] { return kBlack; });
  ASSERT_EQ(board.touch(board.tile(0).center()), StepBoard::Verdict::Tapped);
  const ColorLayer& next = board.tile(1);
  ASSERT_EQ(next.y(), kHeight / 2);
  for (const float x : {next.center().x, kWidth - next.center().x}) {
    EXPECT_EQ(board.touch({x, kHeight / 2 - 40}), StepBoard::Verdict::Nothing);
  }
}

}  // namespace
}  // namespace tessaly

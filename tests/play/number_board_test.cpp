/*
 * Drives a four-row number board with set grids and checks slides, merges, score, arriving numbers
 * and the end of play. A test puts down a known grid, moves, and reads the result at once; a new
 * number arrives only in the ticks that follow, so ticking is what separates a slide from what it
 * brings. Score runs on through setGrid, while the merges are counted from the sounds in the
 * game's events.
 */
#include "play/boards/number_board.h"

#include "support/stage.h"

namespace tessaly {
namespace {

using testing::Contains;
using testing::ElementsAreArray;
using Direction = NumberBoard::Direction;
using Row = std::array<int, NumberBoard::kSide>;

class Numbers : public Stage {
 protected:
  /// The merge sounds of the last tick.
  int merges() {
    const auto sounds = game.events().sounds;
    return static_cast<int>(std::ranges::count(sounds, "merge.wav"));
  }
  // Zero is an empty cell, so this counts the cells that hold something.
  int numbers() const {
    int count = 0;
    for (const auto& row : board.grid()) count += static_cast<int>(std::ranges::count_if(row, [](int v) { return v; }));
    return count;
  }

  // Declared before the board, which takes it by reference: members are initialised in this order.
  MusicManage& music = scene().add<MusicManage>({});
  NumberBoard& board = scene().add<NumberBoard>({}, music);
};

// One row and what a move makes of it. The points are the sum of the numbers made: 2 2 2 2 gives
// two 4s, hence 8 points and 2 merges. In 2 2 4 0 the fresh 4 does not merge again with the 4
// beside it.
struct Slide {
  Row before;
  Direction direction;
  Row after;
  int points;
  int merges;
};

TEST_F(Numbers, EachNumberMergesOnceAMoveAndThePairNearestTheWallFirst) {
  const std::vector<Slide> slides{
      {{2, 2, 2, 2}, Direction::Left, {4, 4, 0, 0}, 8, 2},
      {{2, 2, 2, 2}, Direction::Right, {0, 0, 4, 4}, 8, 2},
      {{2, 2, 2, 0}, Direction::Left, {4, 2, 0, 0}, 4, 1},
      {{2, 2, 2, 0}, Direction::Right, {0, 0, 2, 4}, 4, 1},
      {{2, 2, 4, 0}, Direction::Left, {4, 4, 0, 0}, 4, 1},
      {{4, 4, 8, 0}, Direction::Left, {8, 8, 0, 0}, 8, 1},
      {{0, 0, 0, 2}, Direction::Left, {2, 0, 0, 0}, 0, 0},
      {{2, 0, 2, 4}, Direction::Right, {0, 0, 4, 4}, 4, 1},
      {{1024, 1024, 0, 0}, Direction::Left, {2048, 0, 0, 0}, 2048, 1},
  };
  for (const Slide& slide : slides) {
    SCOPED_TRACE(testing::PrintToString(slide.before));
    // One board serves all the slides, so only the difference in score belongs to this one.
    const int before = board.score();
    board.setGrid({slide.before, {}, {}, {}});
    // The result is dropped on purpose: the call is there for its effect on the events that
    // merges() reads after the move.
    game.events();
    board.move(slide.direction);
    EXPECT_THAT(board.grid()[0], ElementsAreArray(slide.after));
    EXPECT_EQ(board.score() - before, slide.points);
    EXPECT_EQ(merges(), slide.merges);
    // Lets the new number arrive now, before the next slide sets its own grid.
    game.tick(10);
  }
}

TEST_F(Numbers, ColumnsMoveUpAndDownAndEmptyLinesStayAsTheyAre) {
  // Read upwards, the column 2 2 4 4 becomes 4 8: the 4 made of the 2s stays apart from the 4s
  // beneath it.
  board.setGrid({Row{2, 0, 0, 0}, Row{2, 0, 0, 0}, Row{4, 0, 0, 0}, Row{4, 0, 0, 0}});
  board.move(Direction::Up);
  EXPECT_EQ(board.grid(), (NumberBoard::Grid{Row{4, 0, 0, 0}, Row{8, 0, 0, 0}, {}, {}}));
  board.setGrid({Row{2, 0, 0, 0}, {}, {}, {}});
  board.move(Direction::Down);
  EXPECT_EQ(board.grid()[3], (Row{2, 0, 0, 0}));
}

TEST_F(Numbers, OnlyAMoveThatChangedTheBoardBringsANumberAndTwoQuickMovesBringOne) {
  board.setGrid({Row{2, 0, 0, 0}, {}, {}, {}});
  board.move(Direction::Left);
  game.tick(9);
  EXPECT_EQ(numbers(), 1);

  // Both moves change the board, three ticks apart. Nine ticks after the first there is one number
  // more, and twenty further ticks bring none for the second.
  board.move(Direction::Right);
  game.tick(3);
  board.move(Direction::Down);
  game.tick(6);
  EXPECT_EQ(numbers(), 2);
  game.tick(20);
  EXPECT_EQ(numbers(), 2);
}

TEST_F(Numbers, TheBoardEndsAtTheGoalOrWhenFullWithoutAnEqualNeighbour) {
  // Full, and each number differs from its neighbours in the row and in the column.
  const NumberBoard::Grid stuck{Row{2, 4, 2, 4}, Row{4, 2, 4, 2}, Row{2, 4, 2, 4}, Row{4, 2, 4, 2}};
  board.setGrid(stuck);
  EXPECT_TRUE(board.isOver());

  NumberBoard::Grid upright = stuck;
  upright[3][3] = 4;  // Beneath another 4: the only pair is upright.
  board.setGrid(upright);
  EXPECT_FALSE(board.isOver());
  board.move(Direction::Left);
  EXPECT_FALSE(board.isOver());

  // The goal ends the board although fifteen cells are empty.
  board.setGrid({Row{2048, 0, 0, 0}, {}, {}, {}});
  EXPECT_TRUE(board.isOver());
}

TEST_F(Numbers, FromTwoHundredPointsOnAboutOneNewNumberInFourIsAFour) {
  int fours = 0;
  for (int move = 0; move < 400; ++move) {
    // Each merge scores 2048, so the score is past two hundred before the first new number. The
    // row keeps only a 2048, so a 4 found later can only be the new one.
    board.setGrid({Row{1024, 1024, 0, 0}, {}, {}, {}});
    board.move(Direction::Left);
    game.tick(10);
    for (const auto& row : board.grid()) fours += static_cast<int>(std::ranges::count(row, 4));
  }
  // A quarter of 400 is 100; the margin of 30 is over three standard deviations, about 8.7 each.
  EXPECT_NEAR(fours, 100, 30);
}

}  // namespace
}  // namespace tessaly

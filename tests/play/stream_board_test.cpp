/*
 * Runs a stream board without a game around it and checks how tiles leave and how rows of
 * different sizes stack and answer touches. The fixture supplies the row builder, which calls back
 * into the board, and marks the starting tiles tapped. The tests then push the stream on with
 * advance(), whose callback decides the fate of each tile offered to it.
 */
#include "play/boards/stream_board.h"

#include <map>

#include "support/stage.h"

namespace tessaly {
namespace {

using Fate = StreamBoard::Fate;

class StreamBoardTest : public Stage {
 protected:
  StreamBoard& addBoard(const StreamBoard::Rules& rules, int tilesARow) {
    // The builder reaches the board through board_, which is still null while the board is
    // constructed. It must therefore be set before CreateTiles() asks for rows.
    auto* board =
        &scene().add<StreamBoard>({}, rules, Picture{}, playerTiles(), [this, tilesARow](int row, float y) -> Node& {
          const std::vector<Rgb> colors(static_cast<std::size_t>(tilesARow), kBlack);
          return board_->addRow(row, y, colors);
        });
    board_ = board;
    board->CreateTiles();
    for (ColorLayer* tile : board->tiles()) board->markTapped(*tile);
    return *board;
  }

  StreamBoard* board_ = nullptr;
};

// Two tiles of a row leave together; the one that moves into the place of the first waits a tick, and neither is
// offered twice.
TEST_F(StreamBoardTest, ATileThatMovesIntoAFreedPlaceWaitsATick) {
  StreamBoard& board = addBoard({.speed = {.start = 30, .step = 0}}, 2);
  std::map<const Node*, std::vector<int>> offered;
  for (int tick = 0; tick < 60; ++tick) {
    board.advance([&](ColorLayer& tile) {
      // Keyed by tile, with the ticks at which it was offered: a second offer would make the list
      // longer than one.
      offered[&tile].push_back(tick);
      return StreamBoard::isFollower(tile) ? Fate::Drop : Fate::Renew;
    });
    // The advance may have added rows, and addBoard() marked only the first ones.
    for (ColorLayer* tile : board.tiles()) board.markTapped(*tile);
  }
  // Keeps the loops below from passing on an empty map.
  ASSERT_GT(offered.size(), 10u);
  std::map<int, int> leavingATick;
  for (const auto& [tile, ticks] : offered) {
    EXPECT_EQ(ticks.size(), 1u);
    ++leavingATick[ticks.front()];
  }
  for (const auto& [tick, count] : leavingATick) EXPECT_EQ(count, 1) << tick;
}

// A row of another number of columns lies on the top-most row, and each tile reaches as far as its own size.
TEST_F(StreamBoardTest, RowsOfSeveralSizesStackAndReachByTheirOwn) {
  StreamBoard& board = addBoard({.columns = 2,
                                 .speed = {.start = 19, .step = 0},
                                 .hitTolerance = {0, 0},
                                 .startingRows = 3,
                                 .stacksOnTop = true,
                                 .startBarIsLive = false},
                                1);
  ASSERT_EQ(board.tiles().size(), 3u);
  // Rows already laid keep their height of half the screen; the loop runs until a row of another
  // height is the last in the list.
  board.setColumns(5);
  while (board.tiles().back()->height() == kHeight / 2) {
    board.advance([](ColorLayer&) { return Fate::Renew; });
  }
  const std::vector<ColorLayer*>& tiles = board.tiles();
  for (std::size_t i = 1; i < tiles.size(); ++i) {
    EXPECT_NEAR(tiles[i]->y(), tiles[i - 1]->y() + tiles[i - 1]->height(), 0.01f);
  }
  // The last tile of the old size, directly under the first of the new.
  const ColorLayer& tall = *tiles.at(tiles.size() - 2);
  ASSERT_EQ(tall.height(), kHeight / 2);
  // Ten units inside the tile's upper edge. With no hit tolerance, a reach taken from a shorter
  // row would miss this point.
  const Vec2 high = tall.position() + Vec2{10, kHeight / 2 - 10};
  bool reached = false;
  board.touch(high, [&](ColorLayer& tile) {
    reached = &tile == &tall;
    return StreamBoard::Reach::Stop;
  });
  EXPECT_TRUE(reached);
  EXPECT_EQ(board.rowCellAt(high)->size, tall.size());
  // A screen height below the origin there is no row, and so no cell.
  EXPECT_FALSE(board.rowCellAt({10, -kHeight}));
}

}  // namespace
}  // namespace tessaly

#pragma once

#include <array>
#include <vector>

#include "engine/nodes/sprite.h"
#include "services/music_manage.h"

namespace tessaly {

/// Four by four numbers that slide under swipes. Two equal numbers that meet become their sum, once a move each, and
/// a move that changed anything brings a new 2 or 4 a moment later. The board ends at 2048, or when it is full and
/// no two neighbours are equal. It only rebuilds its pictures: nothing slides on screen, merges pop and new numbers
/// grow in.
class NumberBoard final : public Sprite {
 public:
  static constexpr int kSide = 4;
  static constexpr int kGoal = 2048;
  static constexpr float kPitch = 140;
  /// Row 0 is the top, column 0 the left; 0 is an empty cell.
  using Grid = std::array<std::array<int, kSide>, kSide>;

  enum class Direction { Left, Right, Up, Down };

  NumberBoard(Context& context, MusicManage& music);

  /// Two 2s in cells drawn at random.
  void placeStartingNumbers();
  /// One move: slides, merges and redraws, and a moment later places a new number if anything changed. A second move
  /// in that moment brings no second number.
  void move(Direction direction);
  /// The sum of every merge so far.
  int score() const { return score_; }
  /// The goal is reached, or no move is left.
  bool isOver() const;

  const Grid& grid() const { return grid_; }
  /// Lays out a position, as a player may meet it.
  void setGrid(const Grid& grid);
  /// The centre of a cell, in the board's own space.
  Vec2 cellCenter(int row, int column) const;

 private:
  struct Cell {
    int row;
    int column;
  };
  using Line = std::array<Cell, kSide>;

  /// The four lines of a move, each read from the side that the numbers go to.
  static std::array<Line, kSide> linesOf(Direction direction);
  void slideAndMerge(const Line& line);
  void UpdateNums();
  void createNewNum();
  /// Puts `value` in the `n`-th empty cell counted from the top left, drawn among the first `among`.
  void placeNumber(int among, int value);
  Sprite& addNumber(Cell cell, int value);

  MusicManage& music_;
  Grid grid_{};
  int score_ = 0;
  bool boardChanged_ = false;
  std::vector<Cell> mergeMarks_;
  std::vector<Sprite*> numberSprites_;
};

}  // namespace tessaly

/*
 * Keeps the numbers in a grid and treats the sprites as a picture of it that can be thrown away. A
 * move reads the grid as four lines, slides and merges each, redraws everything, and leaves a
 * timer to place the new number. Between these steps `mergeMarks_` carries the cells that should
 * pop, and `boardChanged_` tells the timer whether the move did anything.
 */
#include "play/boards/number_board.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>

#include "engine/scene/actions.h"

namespace tessaly {
namespace {

constexpr std::string_view kSheet = "sprite2048.plist";
constexpr int kNumberDepth = 5;
/// Above this score one new number in four is a 4.
constexpr int kScoreForFours = 200;

PictureName numberPicture(int value) {
  // Powers of two from 2 to 2048 have a picture of their own; anything else, such as 0 or 6, shows
  // num0.
  const bool hasFrame = value >= 2 && value <= NumberBoard::kGoal && std::has_single_bit(static_cast<unsigned>(value));
  return {fmt::format("num{}.png", hasFrame ? value : 0), kSheet};
}

}  // namespace

NumberBoard::NumberBoard(Context& context, MusicManage& music)
    : Sprite(context, PictureName{"bg2.png", kSheet}), music_(music) {}

Vec2 NumberBoard::cellCenter(int row, int column) const {
  // Heights grow upwards while rows count downwards, so the row's way is subtracted.
  return {static_cast<float>(width() * 0.138 + kPitch * column), static_cast<float>(height() * 0.862 - kPitch * row)};
}

void NumberBoard::placeStartingNumbers() {
  grid_ = {};
  constexpr int kCells = kSide * kSide;
  placeNumber(kCells, 2);
  // One cell is taken by now, so the draw is among the 15 left.
  placeNumber(kCells - 1, 2);
}

std::array<NumberBoard::Line, NumberBoard::kSide> NumberBoard::linesOf(Direction direction) {
  std::array<Line, kSide> lines{};
  for (int line = 0; line < kSide; ++line) {
    for (int step = 0; step < kSide; ++step) {
      // Right and Down read their lines backwards, so that step 0 is always the side the numbers
      // go to and slideAndMerge() needs no direction.
      const int back = kSide - 1 - step;
      Cell& cell = lines[line][step];
      switch (direction) {
        case Direction::Left: cell = {line, step}; break;
        case Direction::Right: cell = {line, back}; break;
        case Direction::Up: cell = {step, line}; break;
        case Direction::Down: cell = {back, line}; break;
      }
    }
  }
  return lines;
}

void NumberBoard::move(Direction direction) {
  for (const Line& line : linesOf(direction)) slideAndMerge(line);
  UpdateNums();
  after(0.15s, &NumberBoard::createNewNum);
}

void NumberBoard::slideAndMerge(const Line& line) {
  const auto at = [this](Cell cell) -> int& { return grid_[cell.row][cell.column]; };
  std::array<int, kSide> values{};
  std::ranges::transform(line, values.begin(), at);
  if (std::ranges::all_of(values, [](int value) { return value == 0; })) return;

  std::array<int, kSide> slid{};
  // Closes the holes: 0, 2, 0, 2 becomes 2, 2, 0, 0. The rest of `slid` stays 0.
  std::ranges::copy_if(values, slid.begin(), [](int value) { return value != 0; });
  if (slid != values) boardChanged_ = true;

  // The pair nearest the side that the numbers go to merges first, and a sum never merges again in the same move.
  std::array<int, kSide> merged{};
  int out = 0;
  for (int in = 0; in < kSide; ++in) {
    // For example 2, 2, 2, 0 becomes 4, 2, 0, 0, and 2, 2, 2, 2 becomes 4, 4, 0, 0.
    if (in + 1 < kSide && slid[in] != 0 && slid[in] == slid[in + 1]) {
      merged[out] = 2 * slid[in];
      score_ += merged[out];
      boardChanged_ = true;
      mergeMarks_.push_back(line[out]);
      // Skips the partner that went into the sum.
      ++in;
    } else {
      merged[out] = slid[in];
    }
    ++out;
  }
  for (int step = 0; step < kSide; ++step) at(line[step]) = merged[step];
}

void NumberBoard::UpdateNums() {
  for (Sprite* sprite : numberSprites_) sprite->remove();
  numberSprites_.clear();
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      // Empty cells get a sprite as well, and placeNumber() later lays the new number over it.
      // Both are in `numberSprites_`, so the next redraw clears them.
      Sprite& number = addNumber({row, column}, grid_[row][column]);
      const bool merged =
          std::ranges::any_of(mergeMarks_, [&](Cell mark) { return mark.row == row && mark.column == column; });
      if (!merged) continue;
      number.run(sequence(scaleTo(0.15s, 1.2f), scaleTo(0.1s, 1.0f)));
      music_.play(Effect::mergeSound);
    }
  }
  // Without this the same cells would pop again at the next redraw.
  mergeMarks_.clear();
}

void NumberBoard::createNewNum() {
  int empty = 0;
  for (const auto& row : grid_) empty += static_cast<int>(std::ranges::count(row, 0));
  const bool four = score_ > kScoreForFours && random().getRandomNumber(0, 4) == 0;
  if (!boardChanged_ || empty == 0) return;
  placeNumber(empty, four ? 4 : 2);
  boardChanged_ = false;
}

void NumberBoard::placeNumber(int among, int value) {
  // `among` should be the count of empty cells: with more, the draw may run past the last one and
  // place nothing. If 2 is drawn, the first empty cell lowers it to 1 and is passed over, and the
  // second lowers it to 0 and is filled.
  int remaining = random().getRandomNumber(1, among + 1);
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      if (grid_[row][column] != 0 || --remaining > 0) continue;
      grid_[row][column] = value;
      Sprite& number = addNumber({row, column}, value);
      number.setScale(0.1f);
      number.run(sequence(scaleTo(0.15s, 1.15f), scaleTo(0.1s, 1.0f)));
      return;
    }
  }
}

Sprite& NumberBoard::addNumber(Cell cell, int value) {
  Sprite& number = add<Sprite>({.at = cellCenter(cell.row, cell.column), .z = kNumberDepth}, numberPicture(value));
  numberSprites_.push_back(&number);
  return number;
}

bool NumberBoard::isOver() const {
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      const int value = grid_[row][column];
      // The goal is looked for over the whole board first, because the second pass returns at the
      // first empty cell.
      if (value == kGoal) return true;
    }
  }
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      const int value = grid_[row][column];
      if (value == 0) return false;
      // Looking only right and down still meets each pair of neighbours once.
      if (column + 1 < kSide && grid_[row][column + 1] == value) return false;
      if (row + 1 < kSide && grid_[row + 1][column] == value) return false;
    }
  }
  return true;
}

void NumberBoard::setGrid(const Grid& grid) {
  // The score and `boardChanged_` stay as they were, so laying out a position does not itself call
  // for a new number.
  grid_ = grid;
  UpdateNums();
}

}  // namespace tessaly

/*
 * Reads the 4 by 4 board off the pictures, weighs the four moves and swipes the one it likes best.
 * Both play and blunder go through swipeInTurn, which answers the question about leaving, waits
 * out the rest after the last swipe, and then asks choose for a direction. choose tries each move
 * on a copy of the grid through after, which touches no game state, and rates the result by
 * lookingAhead or, to lose, by how few cells stay empty.
 */
#include "bots/number_bot.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tessaly {
namespace {

constexpr int kSide = 4;
constexpr float kPitch = 140;
constexpr float kBorder = 10;
/// Ticks to wait after a swipe: the new number comes 0.15 s later.
constexpr int kRestTicks = 11;
// The order settles ties: choose replaces its best move just for a greater worth, so of equal
// moves the earlier one here wins, Down first.
constexpr std::array kAllWays{NumberBot::Direction::Down, NumberBot::Direction::Left, NumberBot::Direction::Right,
                              NumberBot::Direction::Up};

Vec2 unit(NumberBot::Direction direction) {
  switch (direction) {
    case NumberBot::Direction::Left: return {-1, 0};
    case NumberBot::Direction::Right: return {1, 0};
    case NumberBot::Direction::Up: return {0, 1};
    case NumberBot::Direction::Down: return {0, -1};
  }
  return {};
}

int emptyCells(const NumberBot::Grid& grid) {
  int empty = 0;
  for (const auto& row : grid) empty += static_cast<int>(std::ranges::count(row, 0));
  return empty;
}

/// Big numbers low and to the left, in a snake, and room to move.
double cornerWorth(const NumberBot::Grid& grid) {
  double worth = 0;
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      // Odd rows count from the right, so the powers run on from one row's end to the cell below
      // it: row 2 ends in column 3 with 2^11, row 3 goes on there with 2^12 and reaches 2^15 in
      // the lower left corner.
      const int along = row % 2 == 1 ? kSide - 1 - column : column;
      worth += grid[row][column] * std::pow(2.0, row * kSide + along);
    }
  }
  // Ten empty cells double the worth.
  return worth * (1 + 0.1 * emptyCells(grid));
}

/// The worth of a board after the best of the next moves, on average over where the new number may come.
double lookingAhead(const NumberBot::Grid& grid) {
  double sum = 0;
  int cases = 0;
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      if (grid[row][column] != 0) continue;
      NumberBot::Grid next = grid;
      next[row][column] = 2;
      double best = 0;
      for (const NumberBot::Direction direction : kAllWays) {
        const NumberBot::Grid moved = NumberBot::after(next, direction);
        // A direction that moves nothing is no legal move. If none is left, best stays 0, so lost
        // positions pull the average down.
        if (moved != next) best = std::max(best, cornerWorth(moved));
      }
      sum += best;
      ++cases;
    }
  }
  return cases == 0 ? 0 : sum / cases;
}

}  // namespace

std::optional<NumberBot::Grid> NumberBot::seenGrid() const {
  const std::vector<NodeView> tree = game.tree();
  const auto board = std::ranges::find_if(tree, [](const NodeView& view) { return view.picture == "bg2.png"; });
  if (board == tree.end() || !board->visible) return std::nullopt;
  // NodeView::parent is compared with positions in the tree, so the index must come from this same
  // tree and not from a filtered list.
  const int boardIndex = static_cast<int>(board - tree.begin());
  Grid grid{};
  for (const NodeView& view : tree) {
    if (view.parent != boardIndex || !view.showsPicture("num")) continue;
    const Vec2 middle = view.box.center();
    const int column = static_cast<int>((middle.x - board->box.left() - kBorder) / kPitch);
    // The y axis points up while rows count down from the board's top: a number whose middle lies
    // 220 below the top gives (220 - 10) / 140 = 1.5, so row 1.
    const int row = static_cast<int>((board->box.top() - middle.y - kBorder) / kPitch);
    if (row < 0 || row >= kSide || column < 0 || column >= kSide) continue;
    // Later pictures lie over earlier ones: a new number over the empty cell of the last redraw.
    const int value = std::stoi(view.picture->substr(3));
    if (value > 0) grid[row][column] = value;
  }
  return grid;
}

int NumberBot::highest() const {
  int best = 0;
  if (const auto grid = seenGrid()) {
    for (const auto& row : *grid) best = std::max(best, std::ranges::max(row));
  }
  return best;
}

NumberBot::Grid NumberBot::after(const Grid& grid, Direction direction) {
  Grid moved{};
  for (int line = 0; line < kSide; ++line) {
    // The cells of the line, from the side that the numbers go to.
    std::array<std::pair<int, int>, kSide> cells{};
    for (int step = 0; step < kSide; ++step) {
      const int back = kSide - 1 - step;
      switch (direction) {
        case Direction::Left: cells[step] = {line, step}; break;
        case Direction::Right: cells[step] = {line, back}; break;
        case Direction::Up: cells[step] = {step, line}; break;
        case Direction::Down: cells[step] = {back, line}; break;
      }
    }
    std::vector<int> values;
    for (const auto& [row, column] : cells) {
      if (grid[row][column] != 0) values.push_back(grid[row][column]);
    }
    std::size_t out = 0;
    for (std::size_t in = 0; in < values.size(); ++in, ++out) {
      const bool merges = in + 1 < values.size() && values[in] == values[in + 1];
      moved[cells[out].first][cells[out].second] = merges ? 2 * values[in] : values[in];
      // Skipping the partner lets each number merge once per move: 2 2 2 becomes 4 2, and 2 2 4
      // becomes 4 4 rather than 8.
      if (merges) ++in;
    }
  }
  return moved;
}

void NumberBot::swipe(Direction direction, float step) {
  const Vec2 start{kWidth / 2, kHeight / 2 + 40};
  const Vec2 way = unit(direction);
  game.down(start);
  game.move(start + way * 40);
  game.move(start + way * (40 + step));
  game.up(start + way * (40 + step));
}

std::optional<NumberBot::Direction> NumberBot::choose(bool toLose) const {
  const std::optional<Grid> grid = seenGrid();
  if (!grid) return std::nullopt;
  std::optional<Direction> best;
  double bestWorth = 0;
  for (const Direction direction : kAllWays) {
    const Grid moved = after(*grid, direction);
    if (moved == *grid) continue;
    const double worth = toLose ? -emptyCells(moved) : lookingAhead(moved);
    // Worths are negative when losing, so the first legal move must be taken whatever its worth;
    // comparing it with the initial 0 would reject it.
    if (!best || worth > bestWorth) {
      best = direction;
      bestWorth = worth;
    }
  }
  return best;
}

void NumberBot::swipeInTurn(bool toLose) {
  const bool inChinese = game.context().language == Language::Chinese;
  if (game.shows(inChinese ? "返回主界面？" : "Back to Main Page?")) return game.press(inChinese ? "取消" : "NO");
  if (resting_ > 0) {
    --resting_;
    return;
  }
  // Without a board it returns before the rest is set, so the first tick that shows one can swipe.
  if (!seenGrid()) return;
  // Before the first numbers, or with nothing to move, a swipe still starts a clock.
  swipe(choose(toLose).value_or(Direction::Down));
  resting_ = kRestTicks;
}

void NumberBot::play() { swipeInTurn(false); }

void NumberBot::blunder() { swipeInTurn(true); }

}  // namespace tessaly

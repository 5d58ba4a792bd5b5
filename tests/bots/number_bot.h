#pragma once

#include <array>
#include <optional>

#include "bots/bot.h"

namespace tessaly {

/// Plays 2048 by swipes, one each time the new number has come. It keeps its biggest numbers in the lower left corner;
/// blundering, it makes the move that leaves the least room.
class NumberBot final : public Bot {
 public:
  enum class Direction { Left, Right, Up, Down };
  using Grid = std::array<std::array<int, 4>, 4>;

  using Bot::Bot;

  void play() override;
  void blunder() override;

  /// The numbers on the board as they are shown, row 0 at the top; none where no board is shown.
  std::optional<Grid> seenGrid() const;
  /// The biggest number on the board.
  int highest() const;
  /// Swipes from the middle of the board, with a last step of `step` units.
  void swipe(Direction direction, float step = 30);

  /// How a move would leave the board, as the rules say; the same grid if nothing moves.
  static Grid after(const Grid& grid, Direction direction);
  /// The move that a good player would make, or one that leaves the least room; none where nothing can move.
  std::optional<Direction> choose(bool toLose) const;

 private:
  void swipeInTurn(bool toLose);

  int resting_ = 0;
};

}  // namespace tessaly

#pragma once

#include <optional>

#include "bots/bot.h"

namespace tessaly {

/// Plays a step board at the pace that it steps.
class StepBot : public Bot {
 public:
  using Bot::Bot;

  void play() override;
  void blunder() override;

  /// Taps so many times, waiting for the board to rest after each.
  void tapTiles(int count);
  /// The middle of the lowest tile, if one rests in the row to be tapped.
  virtual std::optional<Vec2> target() const;

 protected:
  /// As far as can be from `tile`, in its row.
  virtual Vec2 beside(Vec2 tile) const;
  /// The middle of the first untapped tile of which `isDue` holds.
  std::optional<Vec2> findTile(const std::function<bool(const Rect& box)>& isDue) const;
};

/// Plays one half of VS.
class VersusBot final : public StepBot {
 public:
  enum class Player { First, Second };

  explicit VersusBot(Game& toPlay, Player player = Player::First) : StepBot(toPlay), player_(player) {}

  std::optional<Vec2> target() const override;

 private:
  Vec2 beside(Vec2 tile) const override;

  Player player_;
};

/// Plays CrazyClick at twelve taps a second.
class ClickBot final : public Bot {
 public:
  using Bot::Bot;

  void play() override;
  void blunder() override { game.tap({20, 900}); }

 private:
  int ticks_ = 0;
};

}  // namespace tessaly

#pragma once

#include <functional>
#include <optional>

#include "drive/game.h"

namespace tessaly {

/// A player. It knows only what is on screen, and has only touches and tilt.
class Bot {
 public:
  explicit Bot(Game& toPlay) : game(toPlay) {}
  virtual ~Bot() = default;

  /// Looks at the screen and does what a good player would do before the next tick.
  virtual void play() = 0;
  /// Likewise, but so as to end the run soon.
  virtual void blunder() = 0;

  /// Plays tick by tick. False if `isDone` is still false after `limit`.
  bool playUntil(const std::function<bool()>& isDone, Seconds limit = 120s);
  void playFor(Seconds time);
  /// Plays until the run ends by itself and its panel has settled.
  bool playToPanel(Seconds limit = 120s);
  /// Blunders until the panel has opened and settled.
  bool loseToPanel(Seconds limit = 60s);

 protected:
  Game& game;

 private:
  bool repeatUntil(void (Bot::*move)(), const std::function<bool()>& isDone, Seconds limit);
  /// A dialog that holds the game is answered so that the game goes on.
  bool answerDialog();
  bool reachPanel(void (Bot::*move)(), Seconds limit);
};

/// A result panel has opened.
bool showsPanel(const Game& game);
/// Where a dialog asks "Back to Main Page?", its button that stays in the game.
std::optional<Vec2> stayInGameButton(const Game& game);

}  // namespace tessaly

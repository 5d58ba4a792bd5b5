#pragma once

#include <optional>

#include "bots/bot.h"

namespace tessaly {

/// Plays the streams whose rules add something to see: marks to pick (never the one with the bomb), coins to pick
/// up, covers to wait out, a board played from a pad beside it. One tap a tick at most, so it plays the rows of
/// several tiles as a mouse does.
class RuleBot final : public Bot {
 public:
  using Bot::Bot;

  void play() override;
  /// Starts the stream and lets it run.
  void blunder() override;

 private:
  struct Look;

  bool tapStart(const Look& look);
  bool pickMark(const Look& look);
  /// Where to touch to hit what is seen at `at`.
  Vec2 touchFor(const Look& look, Vec2 at) const;

  std::optional<bool> isMirrored_;  ///< On a board with a pad: whether the pad is the board's mirror.
};

}  // namespace tessaly

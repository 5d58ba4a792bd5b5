#pragma once

#include <optional>
#include <vector>

#include "bots/bot.h"

namespace tessaly {

/// A tile of a stream as it looks.
struct SeenTile {
  NodeView view;
  std::vector<std::string> pictures;  ///< All that lies on it.

  bool wears(std::string_view nameStart) const;
};

/// The tiles of a stream that are in the window, tapped or not, oldest first within each depth.
std::vector<SeenTile> seenTiles(const Game& game);

/// Plays any stream, with one tap a tick at most. It lets the tiles come halfway, so it meets the ice and the fire,
/// and leaves bombs, flames, minus signs and wrong colours alone. Which way is onwards it sees from how the tiles
/// move: down at first, then up, sideways or round again as the stream runs.
class StreamBot final : public Bot {
 public:
  using Bot::Bot;

  void play() override;
  /// Starts the stream and lets it run.
  void blunder() override;

  /// A place that no tile reaches, if there is one at the moment.
  std::optional<Vec2> emptyPlace() const;
  /// The way that the tiles were last seen to run, one unit long.
  Vec2 onwards() const { return onwards_; }

 private:
  void watchFlow(const std::vector<SeenTile>& tiles);

  Vec2 onwards_{0, -1};
  std::vector<Vec2> lastSeen_;
};

}  // namespace tessaly

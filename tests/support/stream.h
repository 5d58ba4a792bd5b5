// A stream mode, opened and waiting for its first tap, with a bot beside it.
#pragma once

#include "bots/roster.h"
#include "bots/stream_bot.h"

namespace tessaly {

/// A line stretched ten times, along a row or a lane.
inline bool isRowLine(const NodeView& view) {
  return view.kind == "color" && (view.scale == Scale{10, 1} || view.scale == Scale{1, 10}) &&
         std::min(view.size.width, view.size.height) <= 8;
}

/// The line that lies beside `tile`, not on it, at the height of its lower edge.
inline std::optional<NodeView> steadyLineBeside(const std::vector<NodeView>& tree, const NodeView& tile) {
  for (const NodeView& view : tree) {
    if (view.parent == tile.parent && isRowLine(view) && view.position.y == tile.position.y) return view;
  }
  return std::nullopt;
}

/// A stream that has had its thanks and its opening, and waits for the first tap.
class Stream {
 public:
  explicit Stream(ScreenId screen, int subMode = 0, const SettingValues& stored = {}) : game(stored) {
    if (const std::string_view key = findPlayable(screen)->subModeKey; !key.empty()) game.set(key, subMode);
    game.open(screen);
    game.wait(4.4s);
    game.events();
  }

  /// Lets the stream run until such a tile is in the lower part of the window, with the bot playing the others.
  SeenTile awaitTile(std::string_view wearing) {
    std::optional<SeenTile> found;
    bot.playUntil([&] {
      for (const SeenTile& tile : seenTiles(game)) {
        if (tile.wears(wearing) && tile.view.box.center().y > 100 && tile.view.box.center().y < 900) found = tile;
      }
      return found.has_value();
    });
    return found.value();
  }

  /// The opacity of the sheet that can be laid over the whole game.
  int veil() const {
    for (const NodeView& view : game.onScreen()) {
      if (view.size == Size{2 * kWidth, 2 * kHeight}) return view.opacity;
    }
    return 0;
  }

  Game game;
  StreamBot bot{game};
};

}  // namespace tessaly

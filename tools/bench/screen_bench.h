#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "app/screens.h"
#include "bots/bot.h"
#include "platform/desktop/desktop.h"

namespace tessaly {

/// A game in the desktop's window, with the bot of one screen at the controls.
class Rig {
 public:
  Rig(Desktop& desktop, ScreenId screen);

  /// A move of the bot and a tick, opening the screen anew if it is over. Gives the game's share of the time.
  Seconds step();
  Seconds draw();
  Seconds open();

  Game& game() { return game_; }

 private:
  Desktop& desktop_;
  ScreenId screen_;
  Game game_;
  std::unique_ptr<Bot> bot_;
};

/// What the verdict needs of a screen's row.
struct ScreenRow {
  std::string_view className;
  double p99;                       ///< Of its frames, in milliseconds.
  std::optional<double> arcadeP99;  ///< Of Arcade's frames drawn between a mode's.
};

/// A mode's frame may take this much longer than Arcade's, at the 99th percentile.
constexpr double kMostOverArcade = 1.5;

void printScreenHeadings();
/// Measures a screen and prints its row. A mode takes turns with `arcade`, where one is given.
ScreenRow printScreenRow(Desktop& desktop, const ScreenEntry& screen, Rig* arcade);
/// Names the modes whose frames are too slow against Arcade's, of those measured.
void printVerdict(std::span<const ScreenRow> rows);

}  // namespace tessaly

#pragma once

#include <memory>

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

void printScreenHeadings();
/// Measures a screen and prints its row.
void printScreenRow(Desktop& desktop, const ScreenEntry& screen);

}  // namespace tessaly

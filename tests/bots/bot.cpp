#include "bots/bot.h"

#include <algorithm>

namespace tessaly {

bool showsPanel(const Game& game) {
  return std::ranges::any_of(game.tree(), [](const NodeView& view) { return view.picture == "button_share.png"; });
}

bool Bot::repeatUntil(void (Bot::*move)(), const std::function<bool()>& isDone, Seconds limit) {
  for (auto ticks = ticksIn(limit); ticks > 0 && !isDone(); --ticks) {
    (this->*move)();
    game.tick();
  }
  return isDone();
}

bool Bot::reachPanel(void (Bot::*move)(), Seconds limit) {
  if (!repeatUntil(
          move, [this] { return showsPanel(game); }, limit))
    return false;
  game.wait(1.2s);
  return true;
}

bool Bot::playUntil(const std::function<bool()>& isDone, Seconds limit) {
  return repeatUntil(&Bot::play, isDone, limit);
}

void Bot::playFor(Seconds time) {
  playUntil([] { return false; }, time);
}

bool Bot::playToPanel(Seconds limit) { return reachPanel(&Bot::play, limit); }

bool Bot::loseToPanel(Seconds limit) { return reachPanel(&Bot::blunder, limit); }

}  // namespace tessaly

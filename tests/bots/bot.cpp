/*
 * Drives a bot against the game one tick at a time. The public playing methods all lead to
 * repeatUntil, which calls the virtual play or blunder through a member pointer and then lets the
 * game tick; those that wait for a panel also let it settle. Dialogs are found by their word and
 * answered on the way, so a derived bot need not deal with them.
 */
#include "bots/bot.h"

#include <algorithm>

namespace tessaly {

bool showsPanel(const Game& game) {
  return std::ranges::any_of(game.tree(), [](const NodeView& view) { return view.picture == "button_share.png"; });
}

std::optional<Vec2> stayInGameButton(const Game& game) {
  const std::vector<NodeView> views = game.tree();
  const auto no = std::ranges::find_if(views, [](const NodeView& view) {
    return view.isOnScreen() && view.kind == "label" && (view.text == "NO" || view.text == "取消");
  });
  if (no == views.end()) return std::nullopt;
  // The answer's button is clear; its word is what shows.
  const Vec2 at = no->box.center();
  for (const NodeView& view : views) {
    // Only the horizontal extent is compared, so the first visible button in tree order that spans
    // the word's middle wins.
    if (view.visible && view.picture == "dialogButtonBg.png" && view.box.left() <= at.x && at.x <= view.box.right()) {
      return view.box.center();
    }
  }
  return std::nullopt;
}

bool Bot::answerDialog() {
  const std::optional<Vec2> no = stayInGameButton(game);
  if (no) game.tap(*no);
  return no.has_value();
}

bool Bot::repeatUntil(void (Bot::*move)(), const std::function<bool()>& isDone, Seconds limit) {
  // A player takes a moment to see that a dialog has opened.
  constexpr std::int64_t kTicksToNotice = 6;
  for (auto ticks = ticksIn(limit); ticks > 0 && !isDone(); --ticks) {
    // At every sixth tick a dialog is looked for, and the tick that answers one makes no move.
    if (ticks % kTicksToNotice != 0 || !answerDialog()) (this->*move)();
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

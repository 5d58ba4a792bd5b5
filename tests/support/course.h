// A mode's bot plays it to a goal and on to its panel, on more than one seed, and the test looks at what is left.
#pragma once

#include <functional>

#include "bots/roster.h"
#include "support/play.h"

namespace tessaly {

/// The number of a running game at the top of the window: red, and a little lower in Spikes.
inline int scoreAtTop(const Game& game) {
  for (const NodeView& view : game.onScreen()) {
    if (view.text && view.fontSize == 50 && view.color == kRed && view.box.center().y > kHeight - 130)
      return std::stoi(*view.text);
  }
  return 0;
}

/// Plays `screen` at `subMode` by its bot until `scoreOf` shows `goal`, then loses it to the panel, on two seeds, and
/// hands each finished game and the number its share button sends to `check`.
inline void playCourse(ScreenId screen, int subMode, int goal, int (*scoreOf)(const Game&),
                       const std::function<void(Game& game, int score)>& check) {
  const Playable& mode = *findPlayable(screen);
  for (const std::uint64_t seed : {1, 2}) {
    SCOPED_TRACE(seed);
    Game game({}, {.seed = seed});
    if (!mode.subModeKey.empty()) game.set(mode.subModeKey, subMode);
    game.open(screen);
    const std::unique_ptr<Bot> bot = mode.makeBot(game);
    bot->playUntil([&] { return scoreOf(game) >= goal || showsPanel(game); }, 240s);
    ASSERT_FALSE(showsPanel(game)) << "lost at " << scoreOf(game);
    ASSERT_GE(scoreOf(game), goal);
    ASSERT_TRUE(bot->loseToPanel(120s));
    const int score = sharedNumber(game);
    EXPECT_GE(score, goal);
    check(game, score);
  }
}

}  // namespace tessaly

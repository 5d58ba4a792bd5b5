/*
 * Sets up a stream played with several fingers, with its own speed cap and its own rule for tiles
 * that leave. Each tap that reaches Moved scores one point and plays the chord.
 */
#include "modes/twists/triple.h"

namespace tessaly {

ModeTraits Mode14::traits() const {
  return {
      .title = {"Triple Mode", "小三模式"},
      .playCounter = "triple",
      .best = Record::highestScore("bestNumMode14"),
      .help = Help{.beginnerKey = "beginnerMode14",
                   .shown = Help::FirstBuilds{"playNumberMode14", 8},
                   .hint = {"There are triple tiles, do not miss one.", "三管齐下，三指齐出，不要漏掉任何一个哦"},
                   .hintSize = {32, 34},
                   .secondHint = Text{"Please use two or more fingers", "强烈建议使用双手操作"},
                   .secondHintSize = 40,
                   .height = 250,
                   .lines = {50, -15, -70}},
      .exits = {.returnPage = MenuPage::First, .retry = {.fade = 0s}},
      .touch = TouchMode::AllAtOnce,
  };
}

StreamBoard::Rules Mode14::boardRules() const {
  StreamBoard::Rules rules = StreamBoard::gridRules(6, 8, 0.003f);
  // The cap is set on top of the common grid rules, which take only the start values.
  rules.speed.cap = 10;
  rules.speed.stopsAtCap = true;
  return rules;
}

StreamMode::Fate Mode14::onTileLeft(ColorLayer& tile) {
  // A tapped follower is dropped without reaching the base. Leading tiles go there, and so do
  // followers that were not tapped, so a miss among them is still judged.
  return board().isTapped(tile) && StreamBoard::isFollower(tile) ? Fate::Drop : StreamMode::onTileLeft(tile);
}

void Mode14::Moved(ColorLayer& /*tile*/) {
  addScore(1);
  chord_.play(musicManage);
}

void Mode14::Win() {
  showPoints(kColors[0], 10, kBlack)
      .addStripes(std::array{kColors[2], kColors[1], kColors[0]}, ResultPanel::Stripes::Standing);
}

}  // namespace tessaly

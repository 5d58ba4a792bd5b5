/*
 * Runs an eight-column stream whose rows are coloured from one palette, drawn once when the mode
 * is made. The same palette colours the rows in makeRow and the stripes on the result panel.
 * Touches are taken all at once, and each tile moved scores by itself while the notes go through a
 * shared chord.
 */
#include "modes/ncolumn/quadruple.h"

namespace tessaly {
const Mode34::Palette& Mode34::drawPalette(Random& random) {
  // Static, so the reference kept in tileColours_ stays valid after the call.
  static constexpr std::array kPalettes{Palette{{{155, 95, 59}, {209, 180, 138}, {91, 71, 64}, {70, 78, 67}}},
                                        Palette{{{75, 133, 207}, {70, 59, 101}, {205, 136, 61}, {144, 98, 98}}}};
  return random.pick(kPalettes);
}

// Record and beginner key vary with the sub-mode; the play counter and the thanks key are shared
// by all of them.
ModeTraits Mode34::traits() const {
  return {
      .title = {"Quadruple Mode", "四爷模式"},
      .playCounter = "quadruple",
      .best = Record::highestScore(subMode_.key("bestNumMode34")),
      .help =
          Help{.beginnerKey = subMode_.key("beginnerMode34"),
               .hint = {"There are quadruple tiles, do not miss one.", "四爷，您的手指还够用吗，不能漏掉任何一个哦"},
               .hintSize = {31, 30},
               .secondHint = Text{"Please use two or more fingers", "强烈建议双手双脚同时操作"},
               .secondHintSize = 40,
               .height = 250,
               .lines = {60, -5, -60}},
      .thanks = Thanks{.key = "isThanksMode34"},
      .exits = {.returnPage = MenuPage::Second, .retry = Exits::kInstantRetry},
      .touch = TouchMode::AllAtOnce,
  };
}

StreamBoard::Rules Mode34::boardRules() const {
  // Sub-mode 1 differs from the others only in the last value, 0.002 instead of 0.003.
  StreamBoard::Rules rules = StreamBoard::gridRules(8, 4, subMode_.value() == 1 ? 0.002f : 0.003f);
  rules.gridDepth = 4;
  return rules;
}

Node& Mode34::makeRow(int row, float y) { return board().addRow(row, y, tileColours_); }

StreamMode::Fate Mode34::onTileLeft(ColorLayer& tile) {
  // Both conditions are needed: a follower that was not tapped, like a tapped tile that is no
  // follower, still gets the base class's verdict.
  return board().isTapped(tile) && StreamBoard::isFollower(tile) ? Fate::Drop : StreamMode::onTileLeft(tile);
}

// Four fingers that land together sound as one note.
void Mode34::Moved(ColorLayer& /*tile*/) {
  // Points are not merged as the notes are: four tiles hit together bring 4 points.
  addScore(1);
  chord_.play(musicManage);
}

void Mode34::Win() { showPoints(tileColours_.back(), 10).addStripes(tileColours_, ResultPanel::Stripes::Standing); }

}  // namespace tessaly

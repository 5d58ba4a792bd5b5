#include "collections/mix/arcade_mix.h"

#include "collections/mix/mix_frame.h"
#include "play/effects/blizzard.h"
#include "play/effects/icing.h"
#include "play/effects/turning.h"

namespace tessaly {

ModeTraits MixMode2::traits() const {
  return {
      .title = {"Arcade Mode", "街机模式"},
      .best = Record::highestScore("bestNumMixMode2"),
      .help = Help{.beginnerKey = "beginnerMixMode2",
                   .shown = Help::Never{},
                   .hint = {"Tile's speed is faster and faster, Do not miss one.",
                            "不要漏掉任何一个彩块儿,速度会越来越快."},
                   .hintSize = {29, 34}},
      .thanks = Thanks{.key = "isThanksMixMode2", .style = Thanks::Style::KeyOnly},
      .exits = kMixExits,
      .background = {240, 240, 240},
      .payout = Payout::Badge,
  };
}

// The first turn comes a second after the first tap and the first ice two seconds later; then each every four. The
// field's angle counts every turn: nothing here sets it back.
Parts MixMode2::parts() const {
  return {Blizzard::Rules{}, Turning::Rules{.every = 4s, .first = 1s, .withinOneRound = false},
          Icing::Rules{.every = 4s, .first = 3s}};
}

Dress MixMode2::dress() const {
  Dress dress = mixDress(ScreenId::Mix2);
  dress.tiles = &bareTiles();
  return dress;
}

// The panel grows over an empty field: only the lines and the snow are left.
void MixMode2::Win() {
  hideTiles();
  if (ending() == Ending::Win) {
    showPoints(drawMixColor(context()));
  } else {
    showPoints(kFailureRed, 5, kBlack, kWhite);  // Only the score is black.
  }
}

}  // namespace tessaly

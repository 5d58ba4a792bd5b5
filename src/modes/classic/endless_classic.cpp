/*
 * Describes a run whose record is the highest number of tiles; the play itself comes from
 * StepMode, where a wrong tap leads to GameOver after a short wait.
 */
#include "modes/classic/endless_classic.h"

namespace tessaly {

ModeTraits Mode51::traits() const {
  return {
      .title = {"Endless Mode", "无尽模式"},
      .caption = Caption{.text = {"CLASSIC", "经典"}},
      .playCounter = "endless_classic",
      .best = Record::highestScore("bestNumMode51"),
      .help = Help{.beginnerKey = "beginnerMode51",
                   .hint = {"Get more tiles as soon as possible.", "尽可能快的获取更多块儿."}},
      .thanks = Thanks{.key = "isThanksMode51", .style = Thanks::Style::PictureAndTwoLines, .size = {34, 33}},
      .exits = {.returnPage = MenuPage::Third},
  };
}

}  // namespace tessaly

/*
 * Holds just the texts and record key of Reverse Mode; the upside-down play comes from the
 * 180-degree rotation in the header's board rules.
 */
#include "modes/arcade/reverse.h"

namespace tessaly {

ModeTraits Mode13::traits() const {
  return {
      .title = {"Reverse Mode", "颠倒模式"},
      .playCounter = "reverse",
      .best = Record::highestScore("bestNumMode13"),
      .help = Help{.beginnerKey = "beginnerMode13",
                   .hint = {"The world is Reverse, Watch your step.", "乾坤已颠倒，请小心前行."},
                   .hintSize = {31, 36}},
  };
}

}  // namespace tessaly

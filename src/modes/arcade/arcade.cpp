/*
 * Gives Arcade Mode its texts, record key and beginner's help; the speed and the panel's colour
 * are set in the header, and StreamMode does the playing.
 */
#include "modes/arcade/arcade.h"

namespace tessaly {

ModeTraits Mode2::traits() const {
  return {
      .title = {"Arcade Mode", "街机模式"},
      .playCounter = "arcade",
      .best = Record::highestScore("bestNumMode2"),
      .help = Help{.beginnerKey = "beginnerMode2",
                   .title = {"Tessaly", "泰萨丽"},
                   .titleSize = 56,
                   .hint = {"Tile's speed is faster and faster, Do not miss one.",
                            "不要漏掉任何一个彩块儿,速度会越来越快."},
                   .hintSize = {29, 34}},
  };
}

}  // namespace tessaly

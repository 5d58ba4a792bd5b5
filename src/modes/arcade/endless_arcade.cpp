/*
 * Supplies the texts, record key and return page for the arcade kind of Endless Mode; the header
 * sets the speed and StreamMode plays it.
 */
#include "modes/arcade/endless_arcade.h"

namespace tessaly {

ModeTraits Mode51b::traits() const {
  return {
      .title = {"Endless Mode", "无尽模式"},
      .caption = Caption{.text = {"ARCADE", "街机"}},
      .playCounter = "endless_arcade",
      .best = Record::highestScore("bestNumMode51b"),
      .help = Help{.beginnerKey = "beginnerMode51b",
                   .hint = {"Get more tiles as soon as possible.", "尽可能快的获取更多块儿."}},
      .exits = {.returnPage = MenuPage::Third},
  };
}

}  // namespace tessaly

/*
 * Builds the traits of the mirror variant by taking those of Mode27 and overwriting what differs.
 */
#include "modes/physics/sweep_mirror.h"

namespace tessaly {

ModeTraits Mode27b::traits() const {
  ModeTraits traits = Mode27::traits();
  traits.caption = Caption{{"MIRROR", "镜像"}};
  traits.playCounter = "sweep_mirror";
  traits.best = Record::highestScore("bestNumMode27b");
  // help must be set by the base traits, since these lines write through it.
  traits.help->beginnerKey = "beginnerMode27b";
  traits.help->shown = Help::FirstBuilds{"playNumberMode27b", 8};
  traits.help->hint = {"Sweep tiles Below, Make them Mirror Vertical.", "左右移动下方图案中块儿，使其与上方成镜像形态"};
  traits.help->hintSize = {31, 29};
  return traits;
}

}  // namespace tessaly

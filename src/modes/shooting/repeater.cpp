/*
 * Supplies the caption and hint of this mode; twin cannons and columns are set in the header.
 */
#include "modes/shooting/repeater.h"

namespace tessaly {

ModeTraits Mode25d::traits() const {
  return fireTraits("repeater", "Mode25d",
                    Caption{.text = {"REPEATER", "双发"}, .offset = {{0.45f, 0.6f}, {0.5f, 0.64f}}},
                    {"Free fire, shoot them all.", "消灭所有块儿，想怎么射就怎么射."});
}

}  // namespace tessaly

/*
 * Supplies the caption and hint of this mode; its play rules are in the header.
 */
#include "modes/shooting/free.h"

namespace tessaly {

ModeTraits Mode25c::traits() const {
  return fireTraits("free", "Mode25c", Caption{.text = {"FREE", "自由"}, .offset = {{0.45f, 0.6f}, {0.5f, 0.64f}}},
                    {"Free fire, shoot them all.", "消灭所有块儿，想怎么射就怎么射."});
}

}  // namespace tessaly

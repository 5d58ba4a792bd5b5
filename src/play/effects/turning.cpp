#include "play/effects/turning.h"

#include <cmath>

#include "engine/scene/actions.h"

namespace tessaly {

void Turning::Turn() {
  // The readout jumps to the far end at once, and the turn carries it back.
  readout_.shift((kCenter - readout_.boundingBox().center()) * 2);
  readout_.setRotation(std::fmod(readout_.rotation() + 180, 360.0f));
  parent()->run(rotateBy(turnDuration_, 180, kSineOut));
}

}  // namespace tessaly

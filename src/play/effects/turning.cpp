#include "play/effects/turning.h"

#include <cmath>

#include "engine/scene/actions.h"

namespace tessaly {
namespace {

constexpr int kTurnAction = 180;

}  // namespace

void Turning::begin() {
  repeat(rules_.first, rules_.every, [this] { Turn(); });
}

void Turning::Turn() {
  // The readout jumps to the far end at once, and the turn carries it back.
  if (Node* readout = host().readout()) {
    readout->shift((kCenter - readout->boundingBox().center()) * 2);
    readout->setRotation(std::fmod(readout->rotation() + 180, 360.0f));
  }
  host().view().run(rotateBy(rules_.turn, 180, kSineOut), kTurnAction);
}

void Turning::beforePanel() {
  host().view().stopAction(kTurnAction);
  host().view().setRotation(0);
}

}  // namespace tessaly

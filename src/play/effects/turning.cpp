#include "play/effects/turning.h"

#include <cmath>

#include "engine/scene/actions.h"
#include "play/frame/readouts.h"

namespace tessaly {
namespace {

constexpr int kTurnAction = 180;

}  // namespace

void Turning::begin() {
  repeat(rules_.first, rules_.every, [this] { Turn(); });
}

void Turning::Turn() {
  // The readout jumps to the far end at once, and the turn carries it back.
  if (ScorePlate* readout = host().readout()) {
    for (Node* node : readout->nodes()) {
      node->shift((kCenter - node->boundingBox().center()) * 2);
      node->setRotation(std::fmod(node->rotation() + 180, 360.0f));
    }
  }
  Node& view = host().view();
  if (rules_.withinOneRound && view.rotation() >= 360) view.setRotation(0);
  view.run(rotateBy(rules_.turn, 180, kSineOut), kTurnAction);
}

void Turning::beforePanel() {
  host().view().stopAction(kTurnAction);
  host().view().setRotation(0);
}

}  // namespace tessaly

/*
 * Builds the label unseen with the points negated, so that 3 reads "-3", and `pop` shows, bounces
 * and fades it within 0.65 seconds.
 */
#include "play/effects/penalty_label.h"

#include "engine/scene/actions.h"
#include "play/effects/warning_label.h"
#include "play/frame/camera_shock.h"
#include "services/house_style.h"

namespace tessaly {

PenaltyLabel::PenaltyLabel(Context& context, int points) : Label(context, std::to_string(-points), arialBold(110)) {
  setPosition(WarningLabel::kPlace);
  setColor({0, 77, 233});
  setOpacity(0);
}

void PenaltyLabel::pop() {
  setOpacity(255);
  setScale(1.3f);
  run(sequence(scaleTo(0.1s, 0.8f), scaleTo(0.15s, 1.0f), delay(0.2s), fadeOut(0.2s)));
  // The jolt comes as the label reaches its smallest scale.
  after(0.1s, [this] { BiankuangCameraShock(*parent()); });
}

}  // namespace tessaly

/*
 * Hides the ball and brings it back by turns, every four seconds of the run.
 */
#include "modes/flyjump/flappy_hidden.h"

#include "engine/scene/actions.h"
#include "play/effects/warning_label.h"

namespace tessaly {

ModeTraits Mode17c::traits() const {
  ModeTraits traits = flappyTraits("Mode17c", "flappy_hidden", {"HIDDEN", "潜行"});
  traits.thanks = Thanks{.key = "isThanksMode17c", .size = {33, 36}};
  return traits;
}

Parts Mode17c::parts() const {
  return {Warning::Rules{.text = {"Warning: The ball is hidding!", "警告：贱鸟即将潜行！"}, .delay = 3.8s}};
}

void Mode17c::onRunStarted() { every(4s, &Mode17c::ballHideOrShow); }

void Mode17c::ballHideOrShow() {
  ballHidden_ = !ballHidden_;
  // The fade starts 0.6 seconds into the blinking, so the ball is gone after 1.6 seconds; it comes
  // back within one.
  ball->run(ballHidden_ ? together(blink(1s, 5), sequence(delay(0.6s), fadeOut(1s))) : fadeIn(1s));
}

void Mode17c::onCrash() {
  Mode17::onCrash();
  // The actions stop first, or a running fade would overwrite the opacity set next.
  ball->stopAllActions();
  ball->setOpacity(255);
  ball->setVisible(true);
}

}  // namespace tessaly

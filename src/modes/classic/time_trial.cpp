/*
 * Measures a run from its first tap to the last tile. Moved looks for the finished board after
 * every correct tap and hands over to Win, while a wrong tap leads to GameOver, which reports no
 * time and pays nothing.
 */
#include "modes/classic/time_trial.h"

namespace tessaly {

void TimeTrial::CreateTiles() {
  StepMode::CreateTiles();
  clock_ = &add<TimeReadout>({.z = kReadoutDepth}, TimeReadout::Look{.minutesShift = 25}, elapsed_);
  timeBg_ = &addPlate(*this);
}

void TimeTrial::Timed() {
  elapsed_ += kClassicClockStep;
  clock_->show(elapsed_);
}

void TimeTrial::stopClock() {
  unschedule(&TimeTrial::Timed);
  clock_->remove();
}

void TimeTrial::Moved() {
  // endRun() is asked only once the board is finished, and Win follows only if it agrees.
  if (board().isFinished() && endRun()) Win();
}

void TimeTrial::Win() {
  stopClock();
  musicManage.play(Effect::winSound);
  // The cast drops the fraction: 12.9 seconds are shared as 12.
  decorate(showResult({.color = winColor(),
                       .score = elapsed_,
                       .diamonds = target() / 5,
                       .shared = static_cast<int>(sharedTime()),
                       .layout = timeLayout}));
}

void TimeTrial::onWrongTap() {
  stopClock();
  timeBg_->remove();
}

void TimeTrial::GameOver() {
  ResultPanel& panel =
      showResult({.ending = Ending::GameOver, .color = kFailureRed, .shared = static_cast<int>(sharedTime())});
  if (!marksFailure()) return;
  panel.add<Sprite>({.at = ResultPanel::kTitlePlace - Vec2{0, 200}, .z = ResultPanel::kContentDepth, .scale = 0.9f},
                    localPicture(context(), "lose"));
}

}  // namespace tessaly

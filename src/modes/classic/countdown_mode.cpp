#include "modes/classic/countdown_mode.h"

namespace tessaly {

void CountdownMode::createBoardAndClock(float seconds, float step) {
  StepMode::CreateTiles();
  timeLeft = seconds;
  step_ = step;
  clock_ = &add<TimeReadout>({.z = kReadoutDepth}, TimeReadout::Look{}, timeLeft);
  timeBg_ = &addPlate(*this);
  // Scheduled before the countdown, the check sees the time of the tick before: a last tap can still get in.
  everyTick(&CountdownMode::gameLogic);
}

void CountdownMode::Timed() {
  timeLeft -= step_;
  clock_->show(timeLeft);
}

void CountdownMode::gameLogic() {
  if (timeLeft > 0 || !endRun()) return;
  stopClock();
  timeBg_->shift({0, -20});
  timeBg_->setScale(1.2f);
  addTimeOutLabel(*this, timeBg_->position(), arial(50));
  musicManage.overSound();
  after(1.2s, &CountdownMode::GameOver);
}

void CountdownMode::onWrongTap() {
  stopClock();
  timeBg_->remove();
}

void CountdownMode::stopClock() {
  unschedule(&CountdownMode::Timed, &CountdownMode::gameLogic);
  clock_->remove();
}

}  // namespace tessaly

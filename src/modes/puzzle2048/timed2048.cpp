#include "modes/puzzle2048/timed2048.h"

namespace tessaly {
namespace {

constexpr Vec2 kClockPlace{kWidth / 2 - 150, kHeight - 80};
// The clock loses 0.95 s a second, and always has: stored records depend on it.
constexpr float kClockStep = 0.015833335f;

}  // namespace

ModeTraits Mode49b::traits() const {
  ModeTraits traits = Mode49::traits();
  traits.caption->text = {"TIMED", "限时"};
  traits.playCounter = "2048s_timed";
  traits.best = Record::highestScore("bestNumMode49b");
  traits.help->beginnerKey = "beginnerMode49b";
  return traits;
}

void Mode49b::CreateTiles() {
  Mode49::CreateTiles();
  clock_ = &add<TimeReadout>({.z = kReadoutDepth}, TimeReadout::Look{.at = kClockPlace}, timeLeft_);
  clockBackground_ = &addPlate(*this, kClockPlace);
}

// So that in every tick the clock first goes down and is then looked at.
void Mode49b::onRunStarted() {
  everyTick(&Mode49b::Timed);
  everyTick(&Mode49b::gameLogic);
}

void Mode49b::Timed() {
  timeLeft_ -= kClockStep;
  clock_->show(timeLeft_);
}

void Mode49b::gameLogic() {
  if (timeLeft_ > 0 || !endRun()) return;
  clock_->setVisible(false);
  clockBackground_->setVisible(false);
  showTimeOut(*this);
  after(1.2s, &Mode49b::Win);
}

void Mode49b::onRunEnded() {
  Mode49::onRunEnded();
  unschedule(&Mode49b::Timed, &Mode49b::gameLogic);
}

}  // namespace tessaly

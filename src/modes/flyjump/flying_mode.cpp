/*
 * Carries a run from the first tap through the crash to the ball's landing. The first tap sets the
 * timers for the obstacles and the tick methods, and a crash replaces them all with the drop.
 * Derived modes supply the ball, the obstacles and the panel.
 */
#include "modes/flyjump/flying_mode.h"

#include <algorithm>
#include <utility>

#include "engine/scene/actions.h"
#include "play/frame/camera_shock.h"

namespace tessaly {
namespace {

// The first tap stops the bob by this tag and leaves the ball's other actions alone.
constexpr int kIdleBobTag = 1001;

}  // namespace

// The ball flies in front of the plate and behind its number.
FlyingMode::FlyingMode(Context& context)
    : ModeFrame(context), scoreLabel_(addScoreLabel(*this, 10)), scorePlate_(addPlate(*this)) {}

bool FlyingMode::onTouchBegan(const Touch& /*touch*/) {
  onTap();
  musicManage.playMusic();
  if (std::exchange(isStarted_, true)) return true;

  fingers.fadeAway();
  ball->stopAction(kIdleBobTag);
  // The first obstacle is built at once and not left to the timer.
  Zhuzi();
  every(pillarInterval(), &FlyingMode::Zhuzi);
  everyTick(&FlyingMode::AutoMoved);
  everyTick(&FlyingMode::HoresDown);
  everyTick(&FlyingMode::HoresDownGround);
  everyTick(&FlyingMode::Score);
  startRun();
  return true;
}

void FlyingMode::startIdleBob(Seconds duration) const { ball->run(bob(duration, {0, 20}), kIdleBobTag); }

void FlyingMode::HoresDownGround() {
  if (ball->y() <= ball->height() / 4) GameOver();
}

void FlyingMode::keepUnderCeiling() const { ball->setY(std::min(ball->y(), kHeight)); }

void FlyingMode::addScore(int points) { scoreLabel_.setText(std::to_string(score += points)); }

void FlyingMode::popScore() const { scoreLabel_.run(labelPop()); }

void FlyingMode::GameOver() {
  // Several tests in one tick may call this; only the first call gets past here.
  if (!endRun()) return;
  musicManage.overSound();
  // The flash and the shake are for a crash in the air, not for one at the floor.
  if (ball->y() > ball->height() / 2) {
    add<ColorLayer>({.z = 16}, Rgba{kWhite, 150}).run(fadeOut(0.3s));
    CameraShockBig(*this, crashShake());
  }
  // The drop is scheduled after this, since this would cancel it.
  unscheduleAll();
  onCrash();
  everyTick(&FlyingMode::HoresDie);
}

// The fall grows by 13 percent a tick, from 1.5 to 1.695 to 1.915. The last step may go too far,
// so the ball is then set exactly on the landing height.
void FlyingMode::HoresDie() {
  if (ball->y() > landingHeight()) {
    deathFallSpeed = static_cast<float>(deathFallSpeed * 1.13);
    return drop(deathFallSpeed);
  }
  unschedule(&FlyingMode::HoresDie);
  ball->setY(landingHeight());
  onLanded();
}

void FlyingMode::onLanded() {
  add<ColorLayer>({.z = 12}, Rgba{kBlack, 150});
  GameOver2();
}

}  // namespace tessaly

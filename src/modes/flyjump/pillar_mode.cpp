/*
 * Lays the scene for a ball that taps keep in the air and moves the pillars past it. createField
 * must run before anything asks for the landing height, scrolls the ground or shifts the ball,
 * because it sets ground_ and ball. Pillars and ground both move by scrollSpeed, but in separate
 * per-tick methods.
 */
#include "modes/flyjump/pillar_mode.h"

#include "play/boards/balls.h"
#include "play/boards/clouds.h"

namespace tessaly {

void PillarMode::createField(const Scenery& scenery) {
  if (scenery.cloudOpacity) add<Clouds>({.z = kBackgroundDepth}, *scenery.cloudOpacity);
  add<ColorLayer>({.z = scenery.groundDepth - 1, .visible = scenery.showsGround},
                  Rgba{kSubsoil, scenery.subsoilOpacity}, Size{kWidth, 160});
  ground_ = &add<LoopingGround>(
      {.at = Vec2{0, kHeight / 2 - 460}, .z = scenery.groundDepth, .visible = scenery.showsGround}, "ground.png");
  everyTick(&PillarMode::BgPosUpate);

  ball = &add<Sprite>({.z = kBallDepth, .scale = 0.28f}, drawBall(random()));
  ball->setPosition(kCenter + Vec2{-110, ball->height() / 4});
  startIdleBob(0.3s);
  fingers.addFinger(*this, "helpFinger.png",
                    {.at = ball->position() + scenery.fingerOffset, .rotation = scenery.fingerTurn});
}

void PillarMode::onTap() { flapper_.flap(); }

void PillarMode::AutoMoved() {
  pillars.shift({-scrollSpeed, 0});
  pillars.removeIf(isGone);
}

// Ends the actions a pillar runs by itself; the common leftward shift comes from AutoMoved, not
// from an action.
void PillarMode::onCrash() {
  for (Node* pillar : pillars) pillar->stopAllActions();
}

}  // namespace tessaly

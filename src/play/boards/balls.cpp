/*
 * Names ball pictures by number and gives small balls child sprites: an eye, made once, and a wing
 * looping through four pictures.
 */
#include "play/boards/balls.h"

#include <fmt/core.h>

#include "engine/scene/actions.h"

namespace tessaly {

// Names count from 1: a draw of 0 gives "ball01.png".
PictureName drawBall(Random& random) { return fmt::format("ball0{}.png", random.getRandomNumber(0, 4) + 1); }

SmallBall::SmallBall(Context& context, int kind)
    : VelocitySprite(context, PictureName{fmt::format("sBall_{}.png", kind), kSmallBallSheet}), kind_(kind) {}

void SmallBall::look(bool toTheRight) {
  if (!ballEye_) ballEye_ = &add<Sprite>({.z = 2, .opacity = 150}, PictureName{"ball_eye.png", kSmallBallSheet});
  ballEye_->setPosition(size().at({toTheRight ? 0.75f : 0.25f, 0.6f}));
}

Node& SmallBall::addWing(Seconds frameTime) {
  const auto frame = [this](int index) {
    return PictureName{fmt::format("wing_{}_{}.png", kind_, index), kSmallBallSheet};
  };
  auto& wing = add<Sprite>({.z = 1, .scale = 1.2f, .tag = 1004}, frame(0));
  wing.setPosition({width() / 2, height() + wing.height()});
  std::vector<ActionPtr> beat;
  for (int index = 0; index < 4; ++index) {
    // Copies the name, as `frame` and `index` are gone by the time later beats run.
    beat.push_back(sequence(call([&wing, name = frame(index)] { wing.setPicture(name); }), delay(frameTime)));
  }
  // Four frames of 0.05 s make a beat of 0.2 s.
  wing.run(forever(sequence(std::move(beat))));
  return wing;
}

}  // namespace tessaly

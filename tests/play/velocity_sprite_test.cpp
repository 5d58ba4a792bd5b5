/*
 * Steps a sprite once by hand: the velocity first takes a sixtieth of the acceleration, 0 - 1800 /
 * 60 = -30, and that new velocity then moves it, 500 - 30 / 60 = 499.5.
 */
#include "play/boards/velocity_sprite.h"

#include "support/stage.h"

namespace tessaly {
namespace {

TEST_F(Stage, AFlyingSpriteTakesItsNewVelocityBeforeItMoves) {
  auto& ball = scene().add<VelocitySprite>({.at = Vec2{100, 500}}, "coin.png");
  ball.velocity = {400, 0};
  ball.acceleration = {0, -1800};
  ball.step();
  EXPECT_EQ(ball.velocity.x, 400);
  EXPECT_NEAR(ball.velocity.y, -30, 1e-4);
  EXPECT_NEAR(ball.x(), 100 + 400.0f / 60, 1e-4);
  EXPECT_NEAR(ball.y(), 500 - 30.0f / 60, 1e-4);
  game.wait(1s);
  EXPECT_NEAR(ball.y(), 499.5f, 1e-4) << "nothing moves it but its owner";
}

}  // namespace
}  // namespace tessaly

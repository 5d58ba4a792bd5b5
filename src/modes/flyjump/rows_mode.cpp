/*
 * Sets up a small ball above sinking rows, then scores and tests it against each bar. createField
 * fills the optional rows, which the other methods dereference unchecked, so it has to come first.
 */
#include "modes/flyjump/rows_mode.h"

namespace tessaly {

void RowsMode::createField(const FallingRows::Rules& rules, float ballScale, Seconds bobTime, std::string_view finger) {
  rows.emplace(*this, rules);
  ball = &add<SmallBall>({.at = kCenter - Vec2{0, 100}, .z = kBallDepth, .scale = ballScale});
  smallBall().look(true);
  startIdleBob(bobTime);
  Sprite& hand = fingers.addFinger(*this, finger, {.at = ball->position()});
  hand.shift({0, 0.9f * hand.height()});
}

void RowsMode::Score() {
  for (Node* bar : *rows) {
    // This holds on every tick once the bar is low enough, so takePoint decides whether the point
    // still counts.
    if (bar->y() + bar->height() / 2 < ball->y()) {
      onPassed(*bar);
      if (takePoint(*bar)) {
        addScore(1);
        popScore();
        musicManage.play(Effect::coinSound);
      }
    }
    if (meet(*bar, *ball)) GameOver();
    keepUnderCeiling();
  }
}

}  // namespace tessaly

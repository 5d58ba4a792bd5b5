/*
 * Builds a wheel of eight balls on spokes that turns by itself, with a column of six more balls
 * below it, and steers another ball sideways while a half of the window is held. The wheel turns
 * on its own tick, scheduled as it is built, while the steered ball's tick is scheduled by the
 * first touch. Touches only set ballVx_, and the tick applies it.
 */
#include "modes/dodge/wheel.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/scene/actions.h"
#include "play/boards/clouds.h"
#include "play/frame/readouts.h"

namespace tessaly {
namespace {

struct Pace {
  float moveSpeed;
  std::array<std::string_view, 2> fingers;
};
constexpr auto kPaces = std::to_array<Pace>({{5.5f, {"helpFinger_radical1.png", "helpFinger_radical2.png"}},
                                             {8.5f, {"helpFinger_radical1_2.png", "helpFinger_radical2_2.png"}}});

constexpr int kSpokes = 8;
constexpr float kWheelStep = 1;
constexpr float kRadius = kWidth / 2 - 80;
constexpr Vec2 kHub{kWidth / 2, 0.63f * kHeight};

}  // namespace

ModeTraits Mode62::traits() const {
  return {
      .best = Record::highestScore(subMode_.key("bestNumMode62")),
      .help = Help{.beginnerKey = subMode_.key("beginnerMode62"),
                   .shown = Help::FirstBuilds{subMode_.key("playNumberMode62"), 15},
                   .title = {"Take a Breath!", "别激动，骚年!"},
                   .hint = {"Hold Left or Right to Move.", "按住屏幕左边或右边来控制方向."},
                   .hintSize = {36, 33}},
      .exits = {.returnPage = std::nullopt},
  };
}

void Mode62::CreateTiles() {
  add<Clouds>({.z = kBackgroundDepth}, 60);
  ball_ = &add<SmallBall>({.at = kCenter, .z = 8, .scale = 0.36f, .visible = false});
  ball_->look(true);
  const Pace& pace = subMode_.pick(kPaces);
  fingers_.addFinger(*this, pace.fingers[0], {.at = Vec2{kWidth / 4, 0.3f * kHeight}});
  fingers_.addFinger(*this, pace.fingers[1], {.at = Vec2{3 * kWidth / 4, 0.3f * kHeight}});
  ScorePlate(*this, ScorePlate::Look{.depth = 10});
  CreateBasicWheel();
}

void Mode62::CreateBasicWheel() {
  const Rgb color = colorManage.nextTileColor();
  wheel_ = &add<Sprite>({.at = kHub, .z = 3, .color = color}, "bigBallWhite.png");
  const Vec2 middle = wheel_->size().center();
  for (int spoke = 0; spoke < kSpokes; ++spoke) {
    const float angle = 360.0f / kSpokes * static_cast<float>(spoke);
    // Spoke 0 points straight down, as sin 180 is 0 and cos 180 is -1; spoke 2, at 90, points
    // left. Adding 180 to the angle keeps the ball at the outer end of the line, which is turned
    // by the same angle.
    const double downward = (180 + angle) * std::numbers::pi / 180;
    const Vec2 way{static_cast<float>(std::sin(downward)), static_cast<float>(std::cos(downward))};
    wheel_->add<Sprite>({.at = middle + way * kRadius, .z = 2, .color = color}, "smallBallWhite.png");
    // A spoke is a white line, two wide, from the hub to the rim, turned about its middle.
    constexpr Size kSpoke{2, kRadius};
    // The position is that of the unturned line's corner, so half its size is taken off the point
    // midway along the spoke.
    wheel_->add<ColorLayer>({.at = middle + way * (kRadius / 2) - kSpoke.center(), .z = -1, .rotation = angle}, color,
                            kSpoke);
  }
  wheel_->setRotation(360.0f / kSpokes * (kSpokes - 1));
  everyTick(&Mode62::AutoMoved);
  for (int ball = 1; ball <= 6; ++ball) {
    add<Sprite>({.at = kHub - Vec2{0, kRadius + 90 * static_cast<float>(ball)}, .z = 3, .color = color},
                "smallBallWhite.png");
  }
}

void Mode62::AutoMoved() {
  const float turned = wheel_->rotation() + kWheelStep;
  // The exact test works because the angle starts at 315 and grows by whole degrees, reaching 360
  // after 45 ticks. A step that skipped 360 would never wrap.
  wheel_->setRotation(turned == 360 ? 0 : turned);
}

bool Mode62::onTouchBegan(const Touch& touch) {
  // Done before the start is checked, so the touch that starts the run already steers.
  steer(halves_.press(touch.id, toLocal(touch.at).x));
  if (!startRun()) return true;
  fingers_.fadeAway();
  everyTick(&Mode62::updateBallPosX);
  return true;
}

void Mode62::onTouchEnded(const Touch& touch) { steer(halves_.release(touch.id)); }

void Mode62::steer(HeldHalves::Way way) {
  ballVx_ = static_cast<float>(way) * subMode_.pick(kPaces).moveSpeed;
  // With no way held the ball stops but keeps its last look.
  if (way != 0) ball_->look(way > 0);
}

void Mode62::updateBallPosX() {
  ball_->shift({ballVx_, 0});
  // A ball leaving on the left is put exactly at kWidth, which the next test doesn't count as
  // outside, so it isn't sent straight back: from 3 at -5.5 it goes to -2.5, then to kWidth.
  if (ball_->x() < 0) ball_->setX(kWidth);
  if (ball_->x() > kWidth) ball_->setX(0);
}

}  // namespace tessaly

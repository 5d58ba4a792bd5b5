#include "modes/shooting/marksman.h"

#include "engine/scene/actions.h"

namespace tessaly {

ModeTraits Mode25b::traits() const {
  return fireTraits("marksman", "Mode25b",
                    Caption{.text = {"MARKSMAN", "神枪手"}, .offset = {{0.45f, 0.6f}, {0.5f, 0.64f}}},
                    {"100 bullets, Shoot them all.", "枪神再现，100发子弹足矣."});
}

// The bullets left come after the score, which they stand over at its depths.
void Mode25b::addReadouts() {
  FireMode::addReadouts();
  ammoPlate_.emplace(
      *this,
      ScorePlate::Look{.at = Vec2{kWidth - 80, kReadoutPlace.y}, .color = kGreen, .plate = "numBgs.png", .size = 45});
  ammoPlate_->show(ammo_);
}

// After the stream and the hits of each tick. It runs on after a miss, when no shot can spend a bullet any more, but
// a last bullet spent just before it still ends the run as well.
void Mode25b::onRunStarted() {
  FireMode::onRunStarted();
  everyTick(&Mode25b::updateBulletNums);
}

void Mode25b::onFired(const Cannon::Shot& shot) {
  if (!shot.flies) return;
  ammoPlate_->show(--ammo_);
}

void Mode25b::updateBulletNums() {
  if (ammo_ > 0) return;
  unschedule(&Mode25b::updateBulletNums);
  if (!end(1.5s)) musicManage.overSound();
  scorePlate->setVisible(false);
  ammoPlate_->setVisible(false);
  add<ColorLayer>({.at = Vec2{0, 0.6f * kHeight - 110}, .z = 7}, Rgb{150, 150, 150}, Size{kWidth, 220});
  add<Label>({.at = Vec2{kWidth / 2, 0.6f * kHeight}, .z = 8, .color = kRed}, tr({"Out of Ammo!", "子弹用尽!!"}),
             headline(context(), tr<float>({86, 90})))
      .run(blink(1.5s, 8));
}

}  // namespace tessaly

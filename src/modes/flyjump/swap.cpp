/*
 * Runs a square that clings to either face of a central wall while stones fall along both. A touch
 * either moves the square across or makes it hop away from the wall, and also calls startStones.
 * Stones are drawn in createStone, and AutoMoved tests them against the square before moving them
 * on. Square and stones share againstWall, so they line up on the same faces.
 */
#include "modes/flyjump/swap.h"

#include "play/frame/camera_shock.h"

namespace tessaly {
namespace {

constexpr float kWallWidth = 16;
constexpr float kKidSize = 30;
constexpr float kHopDistance = 150;
constexpr float kScrollSpeed = 7;
constexpr Size kBigStone{60, 60};
constexpr Size kSmallStone{40, 40};
// As wide as the space from the wall to the screen edge: on the left, againstWall gives (kWidth -
// 16) / 2 minus the same width, which is 0. A hop therefore finds no room beside it.
constexpr Size kBar{(kWidth - kWallWidth) / 2, 30};

/// The x of something so wide that stands against a face of the wall.
constexpr float againstWall(bool onRight, float width) {
  // The result is a left edge, so only the left side subtracts the width. With the square's 30, it
  // is 8 right of the middle on the right and 38 left of it on the left.
  return onRight ? (kWidth + kWallWidth) / 2 : (kWidth - kWallWidth) / 2 - width;
}

}  // namespace

ModeTraits Mode53::traits() const {
  ModeTraits traits = distanceTraits("Mode53", {"Swap Mode", "轮回模式"}, "swap");
  traits.exits.returnPage = MenuPage::Third;
  return traits;
}

void Mode53::CreateTiles() {
  add<ColorLayer>({.at = Vec2{(kWidth - kWallWidth) / 2, 0}, .z = 8}, colorManage.tileColor(),
                  Size{kWallWidth, scorePlate.plate().boundingBox().bottom()});
  kid1_ = &add<ColorLayer>({.at = Vec2{againstWall(true, kKidSize), 0.4f * kHeight}, .z = 7}, look_.color,
                           Size{kKidSize, kKidSize});
  fingers.addFinger(*this, "helpFinger_swapL.png", {.at = Vec2{kWidth / 4, kid1_->y() + 100}});
  fingers.addFinger(*this, "helpFinger_swapR.png", {.at = Vec2{3 * kWidth / 4, kid1_->y() + 100}});
  createStone();
}

bool Mode53::onTouchBegan(const Touch& touch) {
  const bool onRight = toLocal(touch.at).x >= kWidth / 2;
  // Hops go outwards, so the square stays on its own side of the middle and its x tells the side
  // even during a hop. A swap does not ask the jump lock.
  if (onRight != (kid1_->x() > kWidth / 2)) {
    kid1_->stopAllActions();
    // Stopping a somersault halfway would otherwise leave the square tilted against the new face.
    kid1_->setRotation(0);
    kid1_->setX(againstWall(onRight, kKidSize));
  } else if (kid1Jump_.take()) {
    musicManage.playMusic();
    const float outwards = onRight ? 1 : -1;
    kid1_->setRotation(0);
    kid1_->run(somersault({outwards * kHopDistance, 0}, -outwards));
  }
  startStones(0.6s);
  return true;
}

// A bar can only be escaped by a swap, a pair of blocks only by a hop, a single block by either.
void Mode53::createStone() {
  // Drawn once per call, so both blocks of a pair share a colour.
  const Rgb color = colorManage.nextTileColor();
  const auto flip = [this] { return random().getRandomNumber(0, 2) == 1; };
  const auto addStone = [&](bool onRight, Size size) {
    stones.add(add<ColorLayer>({.at = Vec2{againstWall(onRight, size.width), 1.2f * kHeight}, .z = 6}, color, size));
  };
  if (random().getRandomNumber(0, 4) == 0) {
    addStone(flip(), kBar);
  } else if (flip()) {
    addStone(flip(), kBigStone);
  } else {
    for (const bool onRight : {false, true}) addStone(onRight, flip() ? kSmallStone : kBigStone);
  }
}

void Mode53::AutoMoved() {
  for (const Node* stone : stones) {
    // crash() is asked only when the two meet, and the burst and shake follow only if it returns
    // true.
    if (!meet(*stone, *kid1_) || !crash()) continue;
    kid1_->stopAllActions();
    burstSquare(*kid1_, look_, *this);
    BiankuangCameraShock(*this);
  }
  stones.shift({0, -kScrollSpeed});
  // Uses the tallest stone's height, so a block of 60 has wholly passed below the screen at y =
  // -60; lower stones just stay a little longer.
  stones.removeIf([](const Node& stone) { return stone.y() <= -kBigStone.height; });
}

}  // namespace tessaly

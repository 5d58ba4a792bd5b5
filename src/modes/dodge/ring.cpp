/*
 * Carries a ball round a ring by turning the node it hangs from, while blocks fly up and down
 * across its way. The first touch starts the step and the spawn and score timers, and each touch
 * taken, the first included, reverses the spin. step moves everything before it tests for coins,
 * blocks and shields. A block that hits the unshielded ball stops step and the score, and the
 * spawn timers run on until GameOver.
 */
#include "modes/dodge/ring.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/nodes/button.h"
#include "engine/nodes/label.h"
#include "engine/nodes/particles.h"
#include "engine/scene/actions.h"
#include "engine/scene/director.h"
#include "play/frame/camera_shock.h"
#include "play/frame/plus_label.h"
#include "play/frame/readouts.h"
#include "services/house_style.h"

namespace tessaly {
namespace {

// The ring's picture matches the orbit and bounds the blocks' columns.
constexpr float kRingSize = 410;
constexpr float kOrbit = 200;
constexpr float kBallPicture = 20;
constexpr float kBallScale = 1.3f;
constexpr Rgb kBlockRed{246, 1, 58};
constexpr float kBlockSpeed = 500;
constexpr float kReach = 20;
constexpr float kShieldedReach = 40;
// Taken off the shield's level per second: from 255 it lasts 255 / 63.75 = 4 seconds.
constexpr float kShieldFade = 63.75f;

// Gives a node's own origin in screen coordinates. The ball hangs from the pivot and the items
// from the ring, so their positions can't be compared directly.
Vec2 cornerOf(const Node& node) { return node.toScreen()({0, 0}); }

}  // namespace

ModeTraits Mode66::traits() const {
  return {
      .title = {"Ring", "光环"},
      .best = Record::highestScore(subMode_.key("bestNumMode66")),
      .help = Help{.beginnerKey = subMode_.key("beginnerMode66"),
                   .shown = Help::FirstBuilds{subMode_.key("playNumberMode66"), 10},
                   .title = {"TESSALY", "小心飞来的方块!"},
                   .hint = {"Try to get a high score.", "勇往直前，超越自我吧！"}},
      .exits = {.returnPage = MenuPage::Start},
      .panelDepth = 18,
      .newBestDepth = 22,
  };
}

void Mode66::CreateTiles() {
  auto& close = add<Button>({.z = 1}, "button_close.png", "button_close_P.png", [this] { context().director.quit(); });
  close.setPosition({kWidth - close.width() / 2, close.height() / 2});
  ring_ = &add<Sprite>({.at = kCenter, .color = Rgb{0, 0, 255}}, "ring64.png");
  // Turning this node at the ring's centre swings the ball round with it, so step sets one angle
  // and computes no position. At angle 0 the ball is at the top.
  orbitPivot_ = &add<Node>({.at = kCenter, .z = 1});
  ball_ =
      &orbitPivot_->add<Sprite>({.at = Vec2{0, kOrbit}, .scale = kBallScale, .color = Rgb{36, 200, 0}}, "ball64.png");
  shieldHalo_ =
      &ball_->add<Sprite>({.at = Vec2{kBallPicture / 2, kBallPicture / 2}, .z = -1, .opacity = 0}, "fangyu02.png");
  shieldHalo_->run(forever(sequence(scaleTo(0.5s, 0.8f), scaleTo(0.5s, 1.0f))));
  scoreLabel_ = &addScoreLabel(*this, 10);
  addPlate(*this);
  fingers_.addFinger(*this, "helpFinger_up.png", {.at = kCenter});
  addCoin();
}

bool Mode66::onTouchBegan(const Touch& /*touch*/) {
  if (hasEnded()) return false;
  if (startRun()) {
    fingers_.fadeAway();
    everyTick(&Mode66::step);
    every(0.5s, &Mode66::addBoxDown);
    every(0.5s, &Mode66::addBoxUp);
    every(1s, &Mode66::rushScore);
    every(5s, &Mode66::addshield);
  }
  // Also runs on the first tap, so the ball sets off at -180 degrees a second, which is a lap in
  // two seconds.
  angularSpeed_ = -angularSpeed_;
  return true;
}

void Mode66::step() {
  constexpr float dt = VelocitySprite::kTickSeconds;
  orbitAngle_ += angularSpeed_ * dt;
  orbitPivot_->setRotation(orbitAngle_);
  // The level is both the time left and the halo's opacity. Stopping at 0 keeps the cast to an
  // unsigned byte in range.
  if (shieldLevel_ > 0) shieldLevel_ = std::max(0.0f, shieldLevel_ - kShieldFade * dt);
  shieldHalo_->setOpacity(static_cast<std::uint8_t>(shieldLevel_));
  for (Box66* block : blocks_) block->step(dt);

  // A block is gone once it is 100 beyond the edge it flies towards. At most one is dropped per
  // tick, and any other waits for a later one.
  const auto gone = std::ranges::find_if(blocks_, [](const Box66* block) {
    return block->velocity.y > 0 ? block->y() > kHeight + 100 : block->y() < -100;
  });
  if (gone != blocks_.end()) {
    (*gone)->remove();
    blocks_.erase(gone);
  }
  // The shield is tested last, so one picked up now works against blocks from the next tick on.
  coinCollision();
  boxCollision();
  shieldCollision();
}

void Mode66::addBox(bool rising) {
  const int lo = static_cast<int>(kWidth / 2 - kRingSize / 2);
  const int hi = static_cast<int>(kWidth / 2 + kRingSize / 2);
  const float x = static_cast<float>(random().getRandomNumber(lo, hi));
  auto& block = add<Box66>({.at = Vec2{x, rising ? -50 : kHeight + 50}, .z = 2, .color = kBlockRed}, "ball64.png");
  block.velocity = {0, rising ? kBlockSpeed : -kBlockSpeed};
  // Waits 0, 0.1 or 0.2 seconds, as the upper bound is excluded. Without it, the rising and the
  // falling block that come together every half second would always set off at once.
  block.delay = static_cast<float>(random().getRandomNumber(0, 3)) / 10;
  // The trail streams out behind the block, whichever way it flies.
  auto& trail = block.add<Sprite>({.at = Vec2{kBallPicture / 2, kBallPicture / 2},
                                   .z = -1,
                                   .anchor = Vec2{0.5f, rising ? 1.0f : 0.0f},
                                   .color = kBlockRed,
                                   .opacity = 100},
                                  "tuowei.png");
  trail.setFlippedY(!rising);
  blocks_.push_back(&block);
}

// Places an item on the ball's path, in the ring picture's coordinates, whose centre is at 205,
// 205. The angle runs clockwise from the top: 90 gives 205 + 200 = 405 across and 205 up. The item
// fades in from nothing.
Sprite& Mode66::addOnRing(std::string_view picture) {
  const float angle = static_cast<float>(random().next() % 360);
  const double radians = angle * std::numbers::pi / 180;
  const Vec2 at{kRingSize / 2 + static_cast<float>(kOrbit * std::sin(radians)),
                kRingSize / 2 + static_cast<float>(kOrbit * std::cos(radians))};
  auto& item = ring_->add<Sprite>({.at = at, .rotation = angle, .opacity = 0}, picture);
  item.run(fadeIn(0.5s));
  return item;
}

void Mode66::addCoin() {
  Sprite& coin = addOnRing("coin.png");
  coin.setScale(0.8f);
  coin.run(forever(sequence(scaleTo(0.2s, 0.7f), scaleTo(0.2s, 0.8f))));
  coins_.push_back(&coin);
}

void Mode66::addshield() {
  // No second shield is laid out while one still lies on the ring.
  if (shields_.empty()) shields_.push_back(&addOnRing("fangyu.png"));
}

void Mode66::coinCollision() {
  const Vec2 ball = cornerOf(*ball_);
  // The opacity test keeps a coin that is still fading in from being taken, even if it appears
  // right under the ball.
  const auto coin = std::ranges::find_if(
      coins_, [&](const Sprite* each) { return (cornerOf(*each) - ball).length() < kReach && each->opacity() > 150; });
  if (coin == coins_.end()) return;
  ++coinsCollected_;
  addPlusLabel(*this, cornerOf(**coin), 1);
  (*coin)->remove();
  // The old coin must leave the list before addCoin appends the new one, since appending may
  // invalidate the iterator.
  coins_.erase(coin);
  addCoin();
  musicManage.play(Effect::getScoreSound);
}

void Mode66::shieldCollision() {
  const Vec2 ball = cornerOf(*ball_);
  const auto shield =
      std::ranges::find_if(shields_, [&](const Sprite* each) { return (cornerOf(*each) - ball).length() < kReach; });
  if (shield == shields_.end()) return;
  (*shield)->remove();
  shields_.erase(shield);
  // Sets the level instead of adding to it, so a second shield renews the four seconds but doesn't
  // lengthen them.
  shieldLevel_ = 255;
}

void Mode66::boxCollision() {
  const Vec2 hitPoint = ball_->toScreen()({0.5f, 0.5f});
  // With the shield up, blocks are met from twice as far and burst, one per tick. Bursting them
  // does not use the shield up; only time does.
  const float reach = shieldLevel_ > 0 ? kShieldedReach : kReach;
  const auto hit = std::ranges::find_if(
      blocks_, [&](const Box66* block) { return (toLocal(hitPoint) - block->position()).length() < reach; });
  if (hit == blocks_.end()) return;
  Box66& block = **hit;
  if (shieldLevel_ > 0) {
    add<Particles>({.at = block.position(), .z = 12}, "ballBomb1.plist");
    block.remove();
    blocks_.erase(hit);
    return;
  }
  if (!endRun()) return;
  // The ball and the blocks in flight stand still and the score stops; blocks and shields are still laid out until
  // the panel.
  unschedule(&Mode66::step, &Mode66::rushScore);
  // Block positions are in this layer's coordinates, so the screen point is converted before the
  // block is put on the ball.
  block.setPosition(toLocal(hitPoint));
  BiankuangCameraShock(*this);
  musicManage.overSound();
  block.run(blink(1s, 4));
  after(1s, &Mode66::GameOver);
}

void Mode66::rushScore() { scoreLabel_->setText(std::to_string(++score_)); }

void Mode66::GameOver() {
  unschedule(&Mode66::addBoxDown, &Mode66::addBoxUp, &Mode66::addshield);
  showResult({.color = {175, 86, 216}, .score = score_, .diamonds = coinsCollected_});
}

}  // namespace tessaly

/*
 * Flies a ball between two walls whose spikes come and go, with taps as its only control.
 * CreateTiles builds the hazards, ball and first coin, then update runs each tick but waits for
 * started_, which the first tap sets. Each wall hit goes through bounce, which turns the ball,
 * sends off the spikes of that wall and fills the opposite one. Hits and coins are measured
 * between node positions, so the three hazard lists must hold whatever can end the run, apart from
 * the floor height. gameIsOver leaves update scheduled, so the lost ball keeps moving while the
 * result is shown.
 */
#include "modes/physics/spikes.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/actions.h"
#include "play/boards/clouds.h"
#include "play/frame/camera_shock.h"

namespace tessaly {
namespace {

constexpr int kSlotCount = 8;
constexpr float kSlotBottom = 250;
constexpr float kSlotStep = 100;
constexpr float kSpikeReach = 19.2f;  ///< Half a spike's length, at its scale.
constexpr float kSpikeScale = 0.4f;
constexpr float kCeiling = kHeight - 25;
// The floor band is 250 high and centred on y 0, so its top is at 125; half a spike, 19.2, above
// that gives 144.2.
constexpr float kFloorSpikes = 144.2f;
// Slots lie 100 apart, so even with all eight filled a ball midway between two spikes is 50 from
// each and gets through.
constexpr float kHitDistance = 40;
constexpr float kCoinReach = 50;
constexpr float kFloor = 150;
constexpr float kLift = 600;
constexpr int kBobTag = 1001;

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

ModeTraits Mode54::traits() const {
  return {
      .title = {"Spikes Mode", "钉子户模式"},
      .playCounter = "spikes",
      .best = Record::highestScore("bestNumMode54"),
      .help = Help{.beginnerKey = "beginnerMode54",
                   .title = {"Don't touch the spikes.", "我钉我钉我钉钉钉!"},
                   .hint = {"Tap to fly, try to get a high score.", "千万别碰到钉子，呼..."},
                   .hintSize = {32, 33}},
      .thanks = Thanks{.key = "isThanksMode54", .style = Thanks::Style::PictureAndTwoLines, .size = 35},
      .exits = {.returnPage = MenuPage::Third},
      .panelDepth = 18,
      .newBestDepth = 22,
  };
}

void Mode54::CreateTiles() {
  add<Clouds>({.z = kBackgroundDepth}, 60);
  // Set before drawUi, which paints the bands and fixed spikes with it; gradeArr uses it later for
  // the wall spikes.
  hazardColor_ = colorManage.tileColor();
  drawUi();
  createBall();
  everyTick(&Mode54::update);
  addCoin();
  auto& finger =
      add<Sprite>({.at = kCenter - Vec2{0, 10}, .z = 3}, PictureName{"helpFinger_Tower.png", "helpFingers.plist"});
  fingers_.add(finger);
  scorePlate_.emplace(*this, ScorePlate::Look{.at = {kWidth / 2, kHeight - 100}});
}

void Mode54::drawUi() {
  for (const auto& [anchor, y, height] :
       {std::tuple{anchor::kLeft, 0.0f, 250.0f}, {anchor::kBottomLeft, kCeiling, 100.0f}}) {
    auto& band = add<Sprite>({.at = Vec2{0, y}, .z = 8, .anchor = anchor, .color = hazardColor_}, "pix1.png");
    // The picture is stretched to the full width and the wanted height, whatever its own size.
    band.setScale({kWidth / band.width(), height / band.height()});
    fixedHazards_.push_back(&band);
  }
  for (int k = 0; k < 4; ++k) {
    for (const float side : {-1.0f, 1.0f}) {
      // Gives offsets of 40, 120, 200 and 280 on both sides of the middle, an even spacing of 80.
      const float x = kWidth / 2 + side * (40 + 80.0f * k);
      for (const auto& [y, turn] : {std::pair{kCeiling - kSpikeReach, 90.0f}, {kFloorSpikes, 270.0f}}) {
        fixedHazards_.push_back(&add<Sprite>(
            {.at = Vec2{x, y}, .z = 8, .scale = kSpikeScale, .rotation = turn, .color = hazardColor_}, "spike.png"));
      }
    }
  }
}

void Mode54::createBall() {
  ball_ = &add<Ball54>({.at = kCenter + Vec2{0, 90}, .z = 8, .scale = 0.85f});
  ball_->look(true);
  // The tag lets the first tap stop this bobbing, which would otherwise go on moving the ball
  // along with its flight.
  ball_->run(bob(0.5s, {0, 25}), kBobTag);
  ball_->alive = true;
  tail_ = &add<Particles>({.at = ball_->position(), .z = 7, .scale = 0.8f},
                          fmt::format("ballParticle{}.plist", ball_->ballKind() + 1));
  everyTick(&Mode54::updateBallTailParticle);
}

bool Mode54::onTouchBegan(const Touch& /*touch*/) {
  if (gameEnded_) return false;
  musicManage.playMusic();
  if (!std::exchange(started_, true)) {
    fingers_.fadeAway();
    ball_->stopAction(kBobTag);
  }
  startRun();
  // The speed is set, not added, so quick taps do not pile up. Against a gravity of 1800 a tap
  // lifts the ball about 100 in a third of a second.
  ball_->velocity.y = kLift;
  // The old trail stops where it is and its particles live out, while the new one follows the ball
  // from here.
  tail_->stopEmitting();
  tail_ = &add<Particles>({.at = ball_->position(), .z = 7, .scale = 0.8f},
                          fmt::format("ballParticle{}.plist", ball_->ballKind() + 1));
  tail_->setPositions(Particles::Positions::Free);  // A trail behind the ball.
  return true;
}

void Mode54::updateBallTailParticle() { tail_->setPosition(ball_->position()); }

// The ball flies on after the run, fading and spinning behind the panel.
void Mode54::update() {
  if (!started_) return;
  ball_->step();
  const float half = ball_->width() / 2;
  if (ball_->x() >= kWidth - half) {
    // Put 5 inside the limit, so the ball is clear of the wall test when it turns.
    ball_->setX(kWidth - half - 5);
    bounce(true);
  } else if (ball_->x() <= half) {
    ball_->setX(half + 5);
    bounce(false);
  }
  // A live ball goes on to the hit tests and leaves here. A lost one bounces off floor and ceiling
  // below until it has nearly faded, about 2.9 seconds at 80 a second.
  if (ball_->alive || ball_->opacity() <= 20) {
    ballCollision();
    coinCollosion();
    return;
  }
  if (ball_->y() < kFloorSpikes) {
    // Each bounce keeps 0.6 of the speed: a fall at 500 returns at 300. The ball is then set back
    // inside the limit, or the next tick could flip it again.
    ball_->velocity.y *= -0.6f;
    ball_->setY(kFloorSpikes + 15);
  }
  if (ball_->y() > kCeiling - kSpikeReach) {
    ball_->velocity.y *= -0.6f;
    ball_->setY(kCeiling - 5 - kSpikeReach);
  }
}

void Mode54::bounce(bool offRight) {
  ball_->velocity.x = -ball_->velocity.x;
  std::vector<Node*>& behind = offRight ? rightSpikes_ : leftSpikes_;
  // At the first wall the list is still empty, since spikes come out only after a bounce.
  if (!behind.empty()) hide(behind, offRight);
  gradeArr(offRight ? leftSpikes_ : rightSpikes_, !offRight, spikeCount_);
  if (ball_->alive) {
    scorePlate_->show(++score_);
    scorePlate_->pop();
  }
  // Drawn after the spikes are placed, so a higher count shows from the next bounce. The cap
  // matters: gradeArr looks for that many different slots and would never finish with more than
  // there are.
  if (random().next() % 4 == 1 && spikeCount_ < kSlotCount) ++spikeCount_;
  ball_->setRotation(offRight ? 220 : 0);
  if (ball_->alive) musicManage.play(Effect::mergeSound);
}

// The slots are drawn in the same second, and so the same slots come again within it.
void Mode54::gradeArr(std::vector<Node*>& spikes, bool onRight, int count) {
  reseedFromClock(context());
  std::vector<int> slots;
  while (std::ssize(slots) < count) {
    const int slot = random().next() % kSlotCount;
    if (std::ranges::count(slots, slot) == 0) slots.push_back(slot);
  }
  const float side = onRight ? 1.0f : -1.0f;
  for (const int slot : slots) {
    // Spikes start half a length outside the wall and move a whole length inwards, so they end
    // half a length inside it.
    const Vec2 at{onRight ? kWidth + kSpikeReach : -kSpikeReach, kSlotBottom + kSlotStep * static_cast<float>(slot)};
    auto& spike = add<Sprite>({.at = at, .scale = kSpikeScale, .color = hazardColor_}, "spike.png");
    spike.setFlippedX(onRight);
    spike.run(moveBy(0.3s, {-side * 2 * kSpikeReach, 0}));
    spikes.push_back(&spike);
  }
}

void Mode54::hide(std::vector<Node*>& spikes, bool onRight) {
  const float side = onRight ? 1.0f : -1.0f;
  for (Node* spike : spikes) {
    // The list is captured by reference and must outlive the action, so pass one of the members.
    // Until the 0.3 seconds are over the spike stays listed and can still hit the ball.
    spike->run(sequence(moveBy(0.3s, {side * 2 * kSpikeReach, 0}), call([&spikes, spike] {
                          std::erase(spikes, spike);
                          spike->remove();
                        })));
  }
}

void Mode54::ballCollision() {
  if (gameEnded_) return;
  for (const std::vector<Node*>* hazards : {&leftSpikes_, &rightSpikes_, &fixedHazards_}) {
    for (const Node* hazard : *hazards) {
      if (distance(hazard->position(), ball_->position()) <= kHitDistance) return gameIsOver();
    }
  }
  // Needed beside the spike test: midway between two floor spikes, at y 150, the ball is about
  // 40.4 from both and just out of their reach.
  if (ball_->y() < kFloor) gameIsOver();
}

void Mode54::coinCollosion() {
  if (!coin_ || distance(coin_->position(), ball_->position()) > kCoinReach) return;
  musicManage.play(Effect::getScoreSound);
  ++coinsCollected_;
  add<Label>({.at = coin_->position(), .z = 999, .color = Rgb{14, 143, 253}}, "+1", Font{"Arial", 60})
      .run(sequence(together(fadeOut(0.5s), moveBy(0.5s, {0, 70})), removeSelf()));
  // Comes last, as addCoin removes the coin whose position the label needs and picks the side from
  // the new count: right for even, left for odd.
  addCoin();
}

void Mode54::addCoin() {
  if (coin_) coin_->remove();
  reseedFromClock(context());
  const float x = coinsCollected_ % 2 == 1 ? 150 : kWidth - 150;
  const float y = kSlotBottom + static_cast<float>(random().next() % static_cast<int>(kHeight - 420));
  coin_ = &add<Sprite>({.at = Vec2{x, y}, .z = 2, .opacity = 0}, "coin.png");
  coin_->run(fadeIn(0.3s));
  coin_->run(bob(0.5s, {0, 25}));
}

void Mode54::gameIsOver() {
  ball_->alive = false;
  ball_->setColor({128, 128, 128});
  gameEnded_ = true;
  endRun();
  CameraShockBig(*this, 2.5f);
  musicManage.overSound();
  tail_->setVisible(false);
  unschedule(&Mode54::updateBallTailParticle);
  for (const std::vector<Node*>* spikes : {&leftSpikes_, &rightSpikes_}) {
    // Holds the spikes where they are. One that was withdrawing loses its removal as well and
    // stays in its list.
    for (Node* spike : *spikes) spike->stopAllActions();
  }
  after(1.5s, &Mode54::GameOver);
}

void Mode54::GameOver() { showResult({.color = {117, 122, 187}, .score = score_, .diamonds = coinsCollected_}); }

}  // namespace tessaly

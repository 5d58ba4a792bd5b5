/*
 * Builds the tower on a layer of its own and moves one brick across it tick by tick until a tap
 * places it. A tap goes through putBrickOn, which compares the left edges of the moving brick and
 * the last one laid, then trims, lays or drops the brick. Laying goes through deleteAndCreate,
 * which also makes the next moving brick, so the cycle feeds itself until miss ends it. The
 * methods share brickWidth_, brickColor_ and nextRowY_, which must be up to date before the next
 * brick is made.
 */
#include "modes/physics/tower.h"

#include <array>
#include <cmath>

#include "engine/nodes/sprite.h"
#include "engine/scene/actions.h"
#include "play/boards/clouds.h"

namespace tessaly {
namespace {

constexpr float kBrickHeight = 62;
constexpr float kRowGap = 5;
constexpr float kRowStep = kBrickHeight + kRowGap;
// Measured between left edges and inclusive: an offset of exactly 10 still counts as perfect.
constexpr float kPerfectTolerance = 10;
// An overlap of 5 or less is a miss. Once the brick is 15 wide or narrower, both cutting ranges in
// putBrickOn are empty, so just a perfect landing carries on.
constexpr float kLeastOverlap = kPerfectTolerance / 2;
constexpr float kSlideStep = 0.5f;
constexpr float kBaseLine = 200;
constexpr float kSlabHeight = 26;
constexpr int kBrickDepth = 5;
/// Bricks on the tower, the slab among them, before it starts to scroll.
constexpr std::size_t kStoreysInView = 8;

constexpr std::array kPanelColors{Rgb{145, 214, 82}, Rgb{240, 147, 121}, Rgb{78, 210, 226}};

}  // namespace

ModeTraits Mode38::traits() const {
  return {
      .title = {"Tower Mode", "金字塔模式"},
      .playCounter = "tower",
      .best = Record::highestScore("bestNumMode38"),
      .help = Help{.beginnerKey = "beginnerMode38",
                   .shown = Help::FirstBuilds{"playNumberMode38", 8},
                   .title = {"Taller than taller!", "比更高还更高"},
                   .hint = {"Make the Tower taller and taller.", "建造地球上最高的宝塔吧!"},
                   .secondHint = Text{"NON-PERFECT block increases game's speed.", "每失误一次，速度就加快一些！"},
                   .secondHintSize = Localized<float>{30, 34},
                   .height = 250,
                   .lines = {60, -5, -60}},
      .thanks = Thanks{.key = "isThanksMode38", .size = {33, 36}},
      .exits = {.returnPage = MenuPage::Second},
      .background = {240, 240, 240},
  };
}

void Mode38::CreateTiles() {
  add<Clouds>({.z = kBackgroundDepth}, 60);
  towerLayer_ = &add<Layer>({});
  auto& ground = towerLayer_->add<Sprite>({.z = 9, .anchor = Vec2{0, 0.5f}}, "ground.png");
  // The anchor is at half height, so this puts the picture's top 22 above the base line, where it
  // covers the feet of the legs.
  ground.setPosition({0, kBaseLine - ground.height() / 2 + 22});
  scorePlate_.emplace(*this);
  // The order matters: the base sets nextRowY_ and the first entry of bricks_, createBricks needs
  // the former, and BrickMove needs the brick that createBricks makes.
  createBasicBricks();
  createBricks();
  everyTick(&Mode38::BrickMove);
  fingers_.addFinger(*this, "helpFinger_Tower.png", {.at = kCenter});
  perfectLabel_ =
      &towerLayer_->add<Label>({.z = 8, .opacity = 0}, tr(Text{"PERFECT!", "完美无瑕!"}), headline(context(), 45));
}

// The four legs are 30 wide and 80 apart, so they span 270, centred under the slab of 340. The
// slab goes into bricks_, which gives the first tap something to land on.
void Mode38::createBasicBricks() {
  brickColor_ = {230, 165, 110};
  for (int k = 0; k < 4; ++k) {
    towerLayer_->add<ColorLayer>({.at = Vec2{kWidth / 2 - 135 + 80.0f * k, kBaseLine}, .z = kBrickDepth}, brickColor_,
                                 Size{30, kBrickHeight});
  }
  const Vec2 slab{kWidth / 2 - brickWidth_ / 2, kBaseLine + kBrickHeight};
  bricks_.push_back(
      &towerLayer_->add<ColorLayer>({.at = slab, .z = kBrickDepth}, brickColor_, Size{brickWidth_, kSlabHeight}));
  nextRowY_ = slab.y + kSlabHeight + kRowGap;
}

void Mode38::createBricks() {
  colorManage.choose(ColorMode::Fixed, kRandomColorNum);
  brickColor_ = colorManage.tileColor();
  const float x = random().getRandomNumber(0, 2) == 1 ? kWidth - brickWidth_ : 0;
  movingBrick_ = &towerLayer_->add<ColorLayer>({.at = Vec2{x, nextRowY_}, .z = kBrickDepth}, brickColor_,
                                               Size{brickWidth_, kBrickHeight});
}

void Mode38::BrickMove() {
  // The speed keeps its sign from one brick to the next. The edge is tested after the move, so a
  // brick may pass it by part of a step before it turns.
  movingBrick_->shift({slideSpeed_, 0});
  if (movingBrick_->x() > kWidth - movingBrick_->width() || movingBrick_->x() < 0) slideSpeed_ = -slideSpeed_;
}

bool Mode38::onTouchBegan(const Touch& /*touch*/) {
  putBrickOn();
  if (startRun()) fingers_.fadeAway();
  return true;
}

// The moving brick is as wide as the last one laid, so the offset of their left edges is also the
// width of the overhang.
void Mode38::putBrickOn() {
  const ColorLayer& last = *bricks_.back();
  const float onto = last.x();
  const float at = movingBrick_->x();
  const float width = movingBrick_->width();
  const float y = movingBrick_->y();
  const auto speedUp = [this] { slideSpeed_ += slideSpeed_ >= 0 ? kSlideStep : -kSlideStep; };
  // Moved up before the next brick is created there; the height of the current one is already held
  // in y.
  nextRowY_ += kRowStep;

  if (at >= onto - kPerfectTolerance && at <= onto + kPerfectTolerance) {
    PerfectAni();
    deleteAndCreate({onto, y}, 2);
  } else if (at < onto - kPerfectTolerance && at > onto - width + kLeastOverlap) {
    speedUp();
    const float cut = onto - at;
    brickWidth_ -= cut;
    BrickCut(cut, false, {at, y});
    deleteAndCreate({onto, y}, 1);
  } else if (at > onto + kPerfectTolerance && at < onto + width - kLeastOverlap) {
    speedUp();
    // With a width of 340, onto 100 and at 130, the cut is 30: a brick 310 wide stays at 130 and
    // the piece falls from 440.
    const float cut = at - onto;
    brickWidth_ -= cut;
    BrickCut(cut, true, {onto + last.width(), y});
    deleteAndCreate({at, y}, 1);
  } else {
    miss();
  }
  if (bricks_.size() > kStoreysInView) towerLayer_->run(moveBy(0.3s, {0, -kRowStep}, kSineOut));
}

void Mode38::miss() {
  endRun();
  // Must stop before movingBrick_ becomes null, because BrickMove dereferences it.
  unschedule(&Mode38::BrickMove);
  const ColorLayer& last = *bricks_.back();
  BrickCut(brickWidth_, movingBrick_->x() > last.x() - movingBrick_->width() + kLeastOverlap, movingBrick_->position());
  after(0.6s, &Mode38::Win);
  movingBrick_->remove();
  movingBrick_ = nullptr;
  musicManage.overSound();
}

// brickWidth_ must already be trimmed. The laid brick is added before createBricks runs, as that
// replaces brickColor_.
void Mode38::deleteAndCreate(Vec2 position, int points) {
  bricks_.push_back(
      &towerLayer_->add<ColorLayer>({.at = position, .z = kBrickDepth}, brickColor_, Size{brickWidth_, kBrickHeight}));
  movingBrick_->remove();
  createBricks();
  musicManage.playMusic();
  scorePlate_->show(score += points);
  scorePlate_->pop();
}

void Mode38::BrickCut(float width, bool toRight, Vec2 position) {
  auto& piece = towerLayer_->add<ColorLayer>({.at = position, .z = kBrickDepth, .opacity = 200}, brickColor_,
                                             Size{width, kBrickHeight});
  piece.run(sequence(delay(0.1s),
                     together(moveBy(0.5s, {0, -100}), rotateBy(0.5s, toRight ? 45.0f : -45.0f), fadeOut(0.5s))));
}

// Reads the moving brick's place, so it has to run before deleteAndCreate removes that brick.
void Mode38::PerfectAni() {
  perfectLabel_->setOpacity(255);
  perfectLabel_->setPosition(movingBrick_->position() + Vec2{movingBrick_->width() / 2, 0});
  perfectLabel_->run(fadeOut(1.0s));
}

void Mode38::Win() { showResult({.color = random().pick(kPanelColors), .score = score, .diamonds = score / 5}); }

}  // namespace tessaly

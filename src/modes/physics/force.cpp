/*
 * Drops mirrored pairs of tiles past two figures that part while a finger is held and close again
 * when it lifts. Touches only set holding_; updateBallPos turns it into movement each tick. The
 * first touch also starts the run and its repeating work: makePair feeds tiles_, AutoMoved lowers
 * and clears it, and Score reads it for points and for the hit that ends the run.
 */
#include "modes/physics/force.h"

#include <fmt/core.h>

#include "engine/scene/actions.h"
#include "play/boards/obstacles.h"
#include "play/frame/camera_shock.h"

namespace tessaly {
namespace {

constexpr Size kTileSize{kWidth / 8, kHeight / 8};
constexpr float kFallSpeed = 12;
constexpr float kFigureStep = 16;
constexpr float kFigureScale = 0.8f;
constexpr float kFigureFoot = 272;
constexpr Seconds kPairInterval = 0.5s;
constexpr int kTileDepth = 2;
constexpr int kFigureDepth = 5;

}  // namespace

ModeTraits Mode26::traits() const {
  return {
      .title = {"Force Mode", "基友模式"},
      .playCounter = "force",
      .best = Record::highestScore("bestNumMode26"),
      .help = Help{.beginnerKey = "beginnerMode26",
                   .title = {"Tessaly", "好基友，一辈子！"},
                   .titleSize = 56,
                   .hint = {"May the force be with you!", "多美好的一幕啊! 咳咳，醒醒，块儿来了"},
                   .hintSize = {33, 34}},
      .exits = {.returnPage = MenuPage::First},
  };
}

void Mode26::CreateTiles() {
  add<ColorLayer>({.z = 4}, Rgb{211, 211, 211}, Size{kWidth, 120});
  add<Sprite>({.at = Vec2{kWidth / 2, 80}, .z = 4, .anchor = Vec2{0.5f, 0}}, "ground.png");

  const int leftKind = random().getRandomNumber(0, 4);
  int rightKind = leftKind;
  while (rightKind == leftKind) rightKind = random().getRandomNumber(0, 4);
  const auto figure = [this](int kind) { return fmt::format("{}0{}.png", isChinese() ? "kiss" : "sBall", kind + 1); };
  leftFigure_ = &add<Sprite>({.z = kFigureDepth, .scale = kFigureScale}, figure(leftKind));
  rightFigure_ = &add<Sprite>({.z = kFigureDepth, .scale = kFigureScale}, figure(rightKind));
  rightFigure_->setFlippedX(true);
  const float y = kFigureFoot + leftFigure_->height() * kFigureScale / 2;
  // Each figure stands half its scaled width from the middle, so the two just touch. updateBallPos
  // brings them back to these same places.
  leftFigure_->setPosition({kWidth / 2 - halfWidth(*leftFigure_), y});
  rightFigure_->setPosition({kWidth / 2 + halfWidth(*rightFigure_), y});

  scorePlate_.emplace(*this);
  fingers_.addFinger(*this, isChinese() ? "helpFinger2.png" : "helpFinger2e.png", {.at = kCenter});
}

bool Mode26::onTouchBegan(const Touch& /*touch*/) {
  Moved();
  return true;
}

void Mode26::onTouchEnded(const Touch& /*touch*/) { holding_ = false; }

void Mode26::Moved() {
  holding_ = true;
  // Later touches stop here, with holding_ already set; otherwise each would schedule the loops
  // anew.
  if (!startRun()) return;
  fingers_.fadeAway();
  everyTick(&Mode26::updateBallPos);
  // The first pair comes at once, as the timer brings its first only after an interval.
  Tiles();
  every(kPairInterval, &Mode26::Tiles);
  everyTick(&Mode26::AutoMoved);
  everyTick(&Mode26::Score);
}

void Mode26::Tiles() { makePair(); }

// Both tiles share one colour and mirrored places. A draw of 0 puts them at the outer edges, 10
// puts their left sides at 3/16 and 11/16 of the width, and 20 makes them meet in the middle. The
// right tile starts out as Counted, so a pair yields one point.
void Mode26::makePair() {
  const TileLook& look = *looks().tiles;
  const Rgb color = look.color().value_or(colorManage.nextTileColor());
  const float x = (kWidth / 2 - kTileSize.width) * static_cast<float>(random().getRandomNumber(0, 21)) / 20;
  for (const auto& [left, tag] :
       {std::pair{x, PairTile::Uncounted}, {kWidth - x - kTileSize.width, PairTile::Counted}}) {
    auto& tile =
        add<ColorLayer>({.at = Vec2{left, kHeight}, .z = kTileDepth, .tag = static_cast<int>(tag)}, color, kTileSize);
    look.face(tile, colorManage.tileSkinTexture(), 0);
    tiles_.push_back(&tile);
  }
}

void Mode26::AutoMoved() {
  for (ColorLayer* tile : tiles_) tile->shift({0, -kFallSpeed});
  std::erase_if(tiles_, [](ColorLayer* tile) {
    // Tiles are an eighth of the window high, so one goes when its top is a full tile height below
    // the bottom edge.
    if (tile->y() > -kHeight / 4) return false;
    tile->remove();
    return true;
  });
}

// Only the left figure is judged, against the tiles of both sides.
void Mode26::Score() {
  for (ColorLayer* tile : tiles_) {
    // The point falls when the tile's middle drops below the figure's position; the new tag keeps
    // later ticks from counting it again.
    if (tile->y() + kTileSize.height / 2 < leftFigure_->y() && tile->tag() == static_cast<int>(PairTile::Uncounted)) {
      tile->setTag(static_cast<int>(PairTile::Counted));
      musicManage.playMusic();
      scorePlate_->show(++score);
    }
    // Leaves the loop at the first hit. A point given just above in the same tick stands.
    if (meet(*tile, *leftFigure_)) return GameOver();
  }
}

void Mode26::updateBallPos() {
  const float left = halfWidth(*leftFigure_);
  const float right = halfWidth(*rightFigure_);
  // The limit is tested before the step, so a figure may pass it by up to one step of 16.
  if (holding_) {
    if (leftFigure_->x() > left) leftFigure_->shift({-kFigureStep, 0});
    if (rightFigure_->x() <= kWidth - right) rightFigure_->shift({kFigureStep, 0});
    return;
  }
  if (leftFigure_->x() < kWidth / 2 - left) {
    leftFigure_->shift({kFigureStep, 0});
  } else {
    // Steps of 16 rarely end exactly at the middle: a figure 5 short goes 11 too far, and the next
    // tick sets it right here.
    leftFigure_->setX(kWidth / 2 - left);
  }
  if (rightFigure_->x() > kWidth / 2 + right) {
    rightFigure_->shift({-kFigureStep, 0});
  } else {
    rightFigure_->setX(kWidth / 2 + right);
  }
}

void Mode26::GameOver() {
  if (!endRun()) return;
  musicManage.overSound();
  add<ColorLayer>({.z = 16}, Rgba{kWhite, 150}).run(fadeOut(0.3s));
  CameraShockBig(*this, 1);
  unschedule(&Mode26::Score, &Mode26::Tiles, &Mode26::AutoMoved, &Mode26::updateBallPos);
  // The delay lets the flash and the shake play before the panel covers them.
  after(0.4s, &Mode26::GameOver2);
}

// Four points make a diamond, remainder dropped: a score of 10 pays 2.
void Mode26::GameOver2() { showPairs({255, 95, 140}, score / 4); }

void Mode26::showPairs(Rgb color, int diamonds) {
  ResultPanel& panel = showResult({.color = color, .score = score, .diamonds = diamonds});
  panel.add<Sprite>({.at = kWindow.at({0.5f, 0.55f}), .z = 1, .opacity = 30}, "kissBg.png");
}

}  // namespace tessaly

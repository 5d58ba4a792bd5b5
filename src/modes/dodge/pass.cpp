/*
 * Releases blocks down random lanes towards a comb that lets through either the even or the odd
 * ones, and scores those that pass. Each block falls by its own action, while step decides when
 * the next is released and checks where they are against the comb. Taps change only combAtLeft_
 * and the comb's slide, and the hit test reads that flag, not the comb's position. A crash stops
 * the blocks, and GameOver follows 0.8 seconds later.
 */
#include "modes/dodge/pass.h"

#include <array>

#include "engine/nodes/label.h"
#include "engine/nodes/particles.h"
#include "engine/scene/actions.h"
#include "play/boards/clouds.h"
#include "play/frame/camera_shock.h"
#include "play/frame/readouts.h"
#include "services/house_style.h"

namespace tessaly {
namespace {

struct Level {
  Text caption;
  int lanes;
  float minFallTime;
  int diamondDivisor;
};
constexpr auto kLevels =
    std::to_array<Level>({{{"6R", "六道"}, 6, 1.5f, 5}, {{"8R", "八道"}, 8, 2.0f, 4}, {{"10R", "十道"}, 10, 2.2f, 3}});
/// A sub-mode that is none of these plays as 10R, under its own caption and divisor.
constexpr Level kOtherLevel{{"EASY", "简单"}, 10, 2.2f, 5};

constexpr float kCombY = 0.2f * kHeight;
constexpr Rgb kCombGrey{60, 60, 60};

}  // namespace

ModeTraits Mode73::traits() const {
  const Level& level = subMode_.isIn(kLevels) ? subMode_.pick(kLevels) : kOtherLevel;
  return {
      .title = {"Pass Mode", "畅行模式"},
      .caption = Caption{.text = level.caption, .size = {43, 42}, .offset = {{0.47f, 0.56f}, {0.5f, 0.64f}}},
      .best = Record::highestScore(subMode_.key("bestNumMode73")),
      .help = Help{.beginnerKey = subMode_.key("beginnerMode73"),
                   .shown = Help::FirstBuilds{subMode_.key("playNumberMode73"), 3},
                   .title = {"TESSALY", "畅行天下"},
                   .hint = {"Tap to move barrier.", "点击屏幕来移动障碍"}},
      .exits = {.returnPage = MenuPage::Third, .shareAlsoRates = true},
      .panelDepth = 18,
      .newBestDepth = 22,
  };
}

void Mode73::CreateTiles() {
  const Level& level = subMode_.isIn(kLevels) ? subMode_.pick(kLevels) : kOtherLevel;
  laneCount_ = level.lanes;
  minFallTime_ = level.minFallTime;
  lane_ = kWidth / static_cast<float>(laneCount_);

  add<Clouds>({.z = kBackgroundDepth}, 60);
  scoreLabel_ = &addScoreLabel(*this, 10);
  addPlate(*this);
  Sprite& finger = fingers_.addFinger(*this, "helpFinger_basic.png", {.at = Vec2{kWidth / 2, 0.6f * kHeight}});
  fingers_.add(add<Label>({.at = finger.position(), .z = 9}, tr({"Tap To Move Barrier", "点击屏幕 移开障碍"}),
                          headline(context(), 38)));

  // The teeth cover the odd lanes; the outer ones wait off screen.
  comb_ = &add<ColorLayer>({.at = Vec2{-lane_, kCombY}}, Rgba{kCombGrey, 0}, Size{kWidth + lane_, lane_ / 2});
  // With six lanes this makes five teeth, at 0, 2, 4, 6 and 8 lanes from the comb's left end. With
  // the comb at -lane_ they cover lanes 1, 3 and 5, counted from 0; with it at 0, lanes 0, 2 and
  // 4.
  for (int tooth = 0; tooth <= laneCount_ / 2 + 1; ++tooth) {
    comb_->add<ColorLayer>({.at = Vec2{2 * static_cast<float>(tooth) * lane_, 0}}, Rgba{kCombGrey, 250},
                           Size{lane_, lane_ / 2});
  }
  createDiamonds().shift({0, -200});
  everyTick(&Mode73::step);
}

ColorLayer& Mode73::createDiamonds() {
  // The rightmost lane never carries a block.
  const int lane = random().getRandomNumber(1, laneCount_) - 1;
  // The last argument is what laneOf returns later: not the lane but its parity, turned round.
  // Lanes 0, 2 and 4 give 1 and lanes 1 and 3 give 0, to match `uncovered` in step.
  return blocks_.add(*this, diamondCount_,
                     {.color = colorManage.nextTileColor(), .size = {lane_, lane_}, .trail = {0, lane_}},
                     {static_cast<float>(lane) * lane_, kHeight}, (lane + 1) % 2);
}

// Starts a block's fall and shortens the fall time by a fifteenth of the time since the last
// release: 60 frames take off 1/15 second. The limit is tested before the cut, so the last cut may
// end a little below minFallTime_.
void Mode73::resetDiamondAct(ColorLayer& block) {
  if (fallTime_ > minFallTime_) fallTime_ -= static_cast<float>(framesSinceRelease_) / 60 / 15;
  framesSinceRelease_ = 0;
  // The first block starts 200 lower than the rest, so it also ends 200 lower. The way is kHeight
  // + 200 for all of them, and equal times mean equal speeds. This needs diamondCount_ to be still
  // 0 when the first block is released.
  block.run(sequence(moveTo(Seconds(fallTime_), {block.x(), diamondCount_ == 0 ? -400.0f : -200.0f}),
                     call([this, &block] { blocks_.remove(block); })));
}

bool Mode73::onTouchBegan(const Touch& /*touch*/) {
  if (startRun()) {
    fingers_.fadeAway();
  } else {
    downSpriteMoveAct();
  }
  return true;
}

void Mode73::downSpriteMoveAct() {
  // A second tap may come within the 0.08 seconds of the last slide. Stopping that slide and
  // heading for a fixed place, not by a distance, keeps the comb in line with the lanes.
  comb_->stopAllActions();
  comb_->run(moveTo(0.08s, {combAtLeft_ ? 0 : -lane_, kCombY}));
  combAtLeft_ = !combAtLeft_;
}

void Mode73::step() {
  if (!hasStarted() || hasEnded()) return;
  ++framesSinceRelease_;
  // Block 0 was made in CreateTiles and has been waiting for the run to start. After it, a new one
  // comes when the newest has fallen four lane widths below the top, or is no longer listed.
  if (diamondCount_ == 0) {
    resetDiamondAct(*blocks_.byNumber().at(0));
    diamondCount_ = 1;
  } else if (const auto newest = blocks_.byNumber().find(diamondCount_ - 1);
             newest == blocks_.byNumber().end() || newest->second->y() < kHeight - 4 * lane_) {
    ColorLayer& block = createDiamonds();
    resetDiamondAct(block);
    ++diamondCount_;
  }

  const float top = kCombY + lane_ / 2;
  // Walks a copy, as erase changes the map during the loop.
  std::vector<ColorLayer*> walk;
  for (const auto& [number, block] : blocks_.byNumber()) walk.push_back(block);
  for (ColorLayer* block : walk) {
    const float y = block->y();
    if (kCombY - 0.2f * lane_ < y && y < top) {
      // A tap counts at once, though the comb takes a moment to get there.
      const int uncovered = combAtLeft_ ? 1 : 0;
      if (blocks_.laneOf(*block) != uncovered) crash(*block);
    } else if (y < kCombY - lane_) {
      blocks_.erase(*block);
      scoreLabel_->setText(std::to_string(++score_));
      scoreLabel_->run(labelPop());
      musicManage.playMusic();
    }
  }
}

void Mode73::crash(ColorLayer& block) {
  if (!endRun()) return;
  // Taps still slide the comb until the panel opens.
  RealStart();
  add<Particles>({.at = block.position() + Vec2{lane_ / 2, 0}, .z = 8, .scale = 1.3f}, "tileparticle.plist");
  block.setVisible(false);
  musicManage.overSound();
  blocks_.stop(true);
  CameraShockBig(*this, 2);
  unschedule(&Mode73::step);
  after(0.8s, &Mode73::GameOver);
}

void Mode73::GameOver() {
  setTouchMode(TouchMode::Off);
  const Level& level = subMode_.isIn(kLevels) ? subMode_.pick(kLevels) : kOtherLevel;
  // Whole division: in 8R, with a divisor of 4, a score of 11 gives 2 diamonds.
  showResult({.color = {254, 86, 133}, .score = score_, .diamonds = score_ / level.diamondDivisor});
}

}  // namespace tessaly

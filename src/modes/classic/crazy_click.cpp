/*
 * Runs a tapping game on one big tile, without a step board. The first hit starts the countdown,
 * and each hit counts, recolours the tile and presses it down until the touch ends. The run closes
 * when the time is up or a touch lands beside the tile; both ways stop the countdown and lead to
 * Win, which pays for the hits so far.
 */
#include "modes/classic/crazy_click.h"

#include "engine/nodes/particles.h"
#include "engine/scene/actions.h"
#include "play/boards/clouds.h"
#include "play/boards/tile.h"

namespace tessaly {
namespace {

constexpr Size kTileSize{kWidth / 3, kHeight / 3};
// Positions are lower left corners, so half the size comes off to centre the tile.
constexpr Vec2 kTilePlace = kCenter - kTileSize.center();
constexpr Vec2 kShadowOffset{12, -20};
// At 60 ticks a second, the 30 on the clock last about 1895 ticks, or 31.6 real seconds.
constexpr float kClockStep = 0.015833335f;  // 0.95 / 60

constexpr auto kTapColors = std::to_array<Rgb>({{255, 0, 0},
                                                {255, 125, 0},
                                                {0, 255, 0},
                                                {0, 255, 255},
                                                {0, 0, 255},
                                                {125, 0, 255},
                                                {255, 0, 255},
                                                {255, 0, 125},
                                                {0, 125, 255},
                                                {125, 255, 0}});
constexpr std::array kBursts{"tileparticle.plist", "tileparticle2.plist", "tileparticle3.plist"};

}  // namespace

ModeTraits Mode46::traits() const {
  return {
      .title = {"CrazyClick Mode", "狂戳模式"},
      .playCounter = "crazyclick",
      .best = Record::highestScore("bestNumMode46_1"),
      .help = Help{.beginnerKey = "beginnerMode46_1",
                   .title = {"Crazy Click!", "疯狂猛戳!"},
                   .hint = {"Click the tile as quickly as you can in 30\".", "手指残废没有？屏幕坏了没有？"},
                   .hintSize = {33, 35}},
      .thanks = Thanks{.key = "isThanksMode46"},
      .exits = {.returnPage = MenuPage::Second, .retry = Exits::kInstantRetry},
      .background = {240, 240, 240},
  };
}

void Mode46::CreateTiles() {
  add<Clouds>({.z = kBackgroundDepth}, 80);
  // The shadow lies exactly where a pressed tile lands, since onTouchBegan shifts the tile by the
  // same offset.
  add<ColorLayer>({.at = kTilePlace + kShadowOffset, .z = 1}, Rgba{100, 100, 100, 150}, kTileSize);
  crazyTile_ = &add<ColorLayer>({.at = kTilePlace, .z = 2}, colorManage.nextTileColor(), kTileSize);
  tileLabels_ = {
      &addStartLabel(*this, kCenter + Vec2{0, 40}, {{"Click Me", "戳我"}, tr<float>({43, 46}), 22}),
      &addStartLabel(*this, kCenter - Vec2{0, 40}, {{"Can u get 500?", "过500,才任性!"}, tr<float>({28, 30}), 23}),
  };
  scorePlate_.emplace(*this,
                      ScorePlate::Look{.at = {kWidth - 80, kReadoutPlace.y}, .color = kGreen, .plate = "numBgs.png"});
  clock_ = &add<TimeReadout>({.z = kReadoutDepth}, TimeReadout::Look{}, timeLeft_);
  timeBg_ = &addPlate(*this);
}

bool Mode46::onTouchBegan(const Touch& touch) {
  if (!crazyTile_->covers(touch.at)) {
    miss(toLocal(touch.at));
    return true;
  }
  crazyTile_->setColor(random().pick(kTapColors));
  crazyTile_->shift(kShadowOffset);
  reseedFromClock(context());
  add<Particles>({.at = crazyTile_->center(), .z = 1, .scale = 2}, random().pick(kBursts));
  Moved();
  return true;
}

// Sets the place outright instead of shifting back, so the tile returns home whatever shifts came
// before, even after a touch that missed.
void Mode46::onTouchEnded(const Touch& /*touch*/) { crazyTile_->setPosition(kTilePlace); }

void Mode46::Moved() {
  musicManage.playMusic();
  scorePlate_->show(++tilesDone_);
  scorePlate_->pop();
  // Everything below belongs to the first hit: the countdown is scheduled once, and the labels and
  // the help go.
  if (tilesDone_ > 1) return;
  everyTick(&Mode46::Timed);
  for (Label* label : tileLabels_) label->run(fadeOut(0.5s));
  hideHelp();
}

void Mode46::Timed() {
  timeLeft_ -= kClockStep;
  clock_->show(timeLeft_);
  if (timeLeft_ <= 0) timeOut();
}

void Mode46::timeOut() {
  endRun();
  // timeLeft_ stays at or below zero, so another tick would time out again and schedule a second
  // Win.
  unschedule(&Mode46::Timed);
  clock_->setVisible(false);
  timeBg_->setVisible(false);
  showTimeOut(*this);
  after(1.2s, &Mode46::Win);
}

// Can come before the first hit too, and the result is then 0.
void Mode46::miss(Vec2 at) {
  endRun();
  unschedule(&Mode46::Timed);
  constexpr Size kErrorSize{kWidth / 7, kHeight / 7};
  // Half the size comes off so that the red patch is centred on the finger.
  blinkFatal(add<ColorLayer>({.at = at - kErrorSize.center()}, kErrorRed, kErrorSize));
  musicManage.overSound();
  after(1.2s, &Mode46::Win);
}

// Whole fifties pay: 49 hits earn nothing, 120 earn 2 diamonds.
void Mode46::Win() { showResult({.color = {50, 150, 208}, .score = tilesDone_, .diamonds = tilesDone_ / 50}); }

}  // namespace tessaly

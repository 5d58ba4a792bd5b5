/*
 * Adds refills to a countdown: correct taps lengthen a bar, and the tap after it has overflowed
 * puts the clock back to ten seconds. The bar turns from red to green as it fills, the clock from
 * green to red as it empties. The score counts the tiles of all legs.
 */
#include "modes/classic/relay.h"

#include <algorithm>

#include "engine/scene/actions.h"

namespace tessaly {
namespace {

constexpr float kLegSeconds = 10;
constexpr int kTilesToFillBar = 50;
constexpr Size kBarSize{kWidth, 6};
constexpr Vec2 kBonusPlace = kWindow.at({0.5f, 0.8f});

// Clamps first, because the colour ramps run past both ends of a byte.
std::uint8_t channel(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f)); }

/// Red through yellow to green.
Rgb barColor(int taps) {
  // Green rises by 10 a tap up to 25, then red falls by 10: 10 taps give {255, 100, 0}, 26 give
  // {245, 255, 0}, and from 50 on it stays {5, 255, 0}.
  constexpr int kHalf = kTilesToFillBar / 2;
  const auto filled = static_cast<float>(std::min(taps, kTilesToFillBar));
  return taps <= kHalf ? Rgb{255, channel(10 * filled), 0} : Rgb{channel(255 - 10 * (filled - kHalf)), 255, 0};
}

/// Green through yellow to red.
Rgb clockColor(float timeLeft) {
  // At 10 seconds this gives {0, 255, 0}, at 5 {255, 255, 0} and at 2.5 {255, 127, 0}. A time just
  // below zero still gives plain red.
  constexpr float kHalf = kLegSeconds / 2;
  return {channel((kLegSeconds - timeLeft) * 255 / kHalf), channel(timeLeft * 255 / kHalf), 0};
}

}  // namespace

ModeTraits Mode9::traits() const {
  return {
      .title = {"Relay Mode", "接力模式"},
      .playCounter = "relay",
      .best = Record::highestScore("bestNumMode9"),
      .help = Help{.beginnerKey = "beginnerMode9",
                   .hint = {"Get 50 tiles in 10\", then you will", "10秒内完成50块儿，然后会有多"},
                   .hintSize = {36, 40},
                   .secondHint = Text{"get more 10\" for another 50 tiles...", "10秒去完成新的50块儿"},
                   .height = 250,
                   .lines = {50, -15, -70}},
      .exits = {.retry = Exits::kInstantRetry},
  };
}

void Mode9::CreateTiles() {
  // Has to come first: it sets timeLeft and creates the clock and the plate that the next lines
  // colour.
  createBoardAndClock(kLegSeconds, 1.0f / kTicksPerSecond);
  clock().setTextColor(clockColor(timeLeft));
  timeBg().setColor({40, 44, 60});  // Green and yellow cannot be read on a white plate.
  // Anchored on the left with no width, so that scaling makes it grow to the right.
  relayBar_ = &add<ColorLayer>(
      {.at = Vec2{0, kHeight - kBarSize.height}, .z = 9, .anchor = anchor::kBottomLeft, .scale = Scale{0, 1}},
      barColor(0), kBarSize);
  relayBar_->add<ColorLayer>({.at = Vec2{0, -3}, .z = -1}, Rgba{120, 120, 120, 120}, kBarSize);
  bonusLabel_ = &add<Label>({.at = kBonusPlace, .z = 9, .color = kGreen, .opacity = 0}, "10\"", arialBold(110));
}

void Mode9::Moved() {
  // The bar has to overflow by a tap first, so a leg is 51 tiles long.
  if (relayCount_ > kTilesToFillBar) startLeg();
  ++relayCount_;
  relayBar_->run(scaleTo(0.2s, {static_cast<float>(relayCount_) / kTilesToFillBar, 1}));
  relayBar_->setColor(barColor(relayCount_));
}

void Mode9::startLeg() {
  relayCount_ = 0;
  // Set, not added: a leg finished with 3 seconds left starts the next at 10, not 13.
  timeLeft = kLegSeconds;
  relayBar_->setScale({0, 1});
  bonusLabel_->setOpacity(255);
  // The last bonus left the label 60 higher and faded out, so both are put back.
  bonusLabel_->setPosition(kBonusPlace);
  bonusLabel_->run(together(moveBy(0.6s, {0, 60}), fadeOut(0.6s)));
}

// The base schedules Timed by its own name, but the call is virtual and arrives here.
void Mode9::Timed() {
  CountdownMode::Timed();
  clock().setTextColor(clockColor(timeLeft));
}

void Mode9::GameOver() {
  showResult({.color = {140, 140, 140}, .score = tilesDone(), .diamonds = tilesDone() / 5, .ink = kBlack});
}

}  // namespace tessaly

/*
 * Replaces the points on the plate with a speed in tiles a second. Moved counts taps in score,
 * Timed recomputes speedScore_ from that count every tick, and showSpeed writes it to the plate.
 * Win passes the speed on as the result but works out the diamonds from the tap count.
 */
#include "modes/arcade/speed.h"

#include <fmt/core.h>

namespace tessaly {
namespace {

std::string speedText(double speed) { return fmt::format("{:.3f}", speed); }

Label& addUnit(Node& parent, const Label& number, float gap) {
  return parent.add<Label>(
      {.at = number.position() + Vec2{number.width() / 2 + gap, 0}, .z = number.z(), .color = number.color()}, "/s",
      number.font());
}

Node& speedLayout(ResultPanel& panel, const Scores& scores) {
  const Placement score{.at = kCenter + Vec2{-40, 140}, .z = ResultPanel::kContentDepth};
  addUnit(panel, panel.add<Label>(score, speedText(scores.score), arial(150)), 60);
  Node& row = panel.addBestRow(scores.bestInk);
  addUnit(row, row.add<Label>({.at = ResultPanel::kBestPlace + Vec2{90, 0}}, speedText(scores.best), arial(60)), 24);
  return row;
}

}  // namespace

ModeTraits Mode4::traits() const {
  return {
      .title = {"Speed Mode", "超速模式"},
      .playCounter = "speed",
      .best = Record::highestFloat("bestSpeedMode4"),
      .help =
          Help{.beginnerKey = "beginnerMode4",
               .hint = {"Tile's speed is faster and faster, Don't miss one.", "不要漏掉任何一个彩块儿,速度会越来越快."},
               .hintSize = {29, 34}},
  };
}

void Mode4::addReadouts() {
  StreamMode::addReadouts();
  // The number goes in first, since the unit's place is worked out from its width.
  showSpeed();
  unit_ = &addUnit(*this, scorePlate->scoreLabel(), 20);
}

// The unit goes with the number.
void Mode4::onEmptyTouch(Vec2 at) {
  StreamMode::onEmptyTouch(at);
  unit_->remove();
}

// The plate is for the speed alone.
void Mode4::Moved(ColorLayer& /*tile*/) {
  musicManage.playMusic();
  ++score;
}

void Mode4::Timed() {
  elapsed_ += 1.0f / kTicksPerSecond;
  const float bonus = 0.25f * elapsed_;
  // The first few taps are too few to make a rate of.
  speedScore_ = score > 9 ? static_cast<float>(score) / elapsed_ + bonus : static_cast<float>(3 + 0.12 * score + bonus);
  showSpeed();
}

void Mode4::showSpeed() {
  scorePlate->scoreLabel().setText(speedText(speedScore_));
  // Numbers from 10 on are wider and sit further left, to leave room for the unit, which is not
  // moved.
  scorePlate->scoreLabel().setX(kWidth / 2 - (speedScore_ < 10 ? 10.0f : 18.0f));
}

void Mode4::Win() {
  showResult(
      {.color = {221, 117, 32}, .score = speedScore_, .diamonds = score / 5, .shared = score, .layout = speedLayout});
}

}  // namespace tessaly

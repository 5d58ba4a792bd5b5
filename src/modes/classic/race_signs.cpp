/*
 * Draws the two signs of a race. The banner crosses the window from right to left in two moves, in
 * and out, then jumps back to its waiting place. The status bar keeps references to the parts that
 * change and turns into the time-out sign at the end.
 */
#include "modes/classic/race_signs.h"

#include <fmt/core.h>

#include "engine/scene/actions.h"

namespace tessaly {
namespace {

constexpr float kSignY = 0.6f * kHeight;
constexpr Size kBarSize{kWidth, 80};
constexpr float kBarMiddle = kHeight - kBarSize.height / 2;

}  // namespace

LevelBanner::LevelBanner(Context& context) : ColorLayer(context, {84, 86, 133}, {kWidth, 250}) {
  // Just past the right edge, and centred on kSignY in height.
  setPosition({kWidth, kSignY - height() / 2});
  const Vec2 middle = size().center();
  add<Sprite>({.at = middle, .z = 1}, localPicture(context, "levelStart"));
  levelLabel_ = &add<Label>({.at = middle + Vec2{tr<float>({120, 0}), 45}, .z = 1}, "1", arialBold(56));
  targetLabel_ = &add<Label>({.at = middle + Vec2{-95, -42}, .z = 1}, "", arial(40));
  // From just after "Time +", so that a long carried time grows into the room on the right.
  timeLabel_ = &add<Label>({.at = middle + Vec2{182, -42}, .z = 1, .anchor = anchor::kLeft, .color = Rgb{76, 232, 0}},
                           "", arial(40));
}

void LevelBanner::slideIn(int level, int target, float carriedTime) {
  levelLabel_->setText(std::to_string(level));
  targetLabel_->setText(std::to_string(target));
  timeLabel_->setText(fmt::format("{:.2f}", carriedTime));
  run(moveBy(0.3s, {-kWidth, 0}, kSineOut));
}

void LevelBanner::slideOut() {
  // Both slides are relative: kWidth to 0, then 0 to -kWidth. Without the jump back, the next
  // slideIn would move the banner further left, out of sight.
  run(sequence(moveBy(0.2s, {-kWidth, 0}, kSineIn), call([this] { setX(kWidth); })));
}

RaceStatus::RaceStatus(Context& context)
    : Node(context),
      statusBar_(
          add<ColorLayer>({.at = Vec2{0, kHeight - kBarSize.height}, .z = 8}, Rgba{128, 128, 128, 200}, kBarSize)),
      countLabel_(add<Label>({.at = Vec2{80, kBarMiddle}, .z = 9, .color = kRed}, "0", arialBold(50))),
      levelNumberLabel_(add<Label>({.at = Vec2{kWidth / 2 + 60, kBarMiddle}, .z = 9}, "1", arial(45))),
      clock_(add<TimeReadout>({.z = 9}, TimeReadout::Look{.at = {kWidth - 125, kBarMiddle}}, 0.0f)) {
  // This word stays the same, so no reference to it is kept.
  add<Label>({.at = Vec2{kWidth / 2 - 40, kBarMiddle}, .z = 9}, "LEVEL", arial(45));
}

// Race stops its countdown before this call, so no later tick writes to the clock removed here.
void RaceStatus::showTimeOut() {
  countLabel_.remove();
  clock_.remove();
  statusBar_.setY(kSignY - kBarSize.height / 2);
  // Two and a half times 80 makes the bar 200 high, room for the large text.
  statusBar_.setScale({1, 2.5f});
  addTimeOutLabel(*this, {kWidth / 2, kSignY}, arial(90));
}

}  // namespace tessaly

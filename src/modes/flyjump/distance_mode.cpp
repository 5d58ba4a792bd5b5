/*
 * Keeps the clock, the crash and the result of a run measured in metres. The first call to start
 * sets three timers, for the metres, the stones and the movement; a crash stops them all and
 * leaves one for the panel.
 */
#include "modes/flyjump/distance_mode.h"

namespace tessaly {

// The name becomes part of the storage keys, as in "bestNumMode23a", so two modes with the same
// name would share their records.
ModeTraits DistanceMode::distanceTraits(const std::string& name, Text title, std::string playCounter) {
  return {
      .title = title,
      .titleLook = {.rise = 30},
      .playCounter = std::move(playCounter),
      .best = Record::highestScore("bestNum" + name),
      .help = Help{.beginnerKey = "beginner" + name,
                   .shown = Help::FirstBuilds{"playNumber" + name, 8},
                   .title = {"Don't Lose Anyone!", "一个都不能撞上哦!"},
                   .hint = {"Tap the Screen to Jump.", "点击对应区域让小球跳过障碍"},
                   .hintSize = 40},
  };
}

void DistanceMode::startStones(Seconds stoneInterval) {
  if (!startRun()) return;
  every(0.05s, &DistanceMode::Timed);
  every(stoneInterval, &DistanceMode::createStone);
  everyTick(&DistanceMode::AutoMoved);
  fingers.fadeAway();
}

bool DistanceMode::crash() {
  if (!endRun()) return false;
  musicManage.overSound();
  // This must come before the timer for the panel is set, or it would cancel that one too.
  unscheduleAll();
  after(0.7s, &DistanceMode::Win);
  return true;
}

// Only whole diamonds are given: 120 metres at 50 a diamond make 2.
ResultPanel& DistanceMode::showDistance(int metresPerDiamond) {
  constexpr int kDepth = ResultPanel::kContentDepth;
  ResultPanel& panel = showResult({.color = {103, 82, 76}, .score = score_, .diamonds = score_ / metresPerDiamond});
  // The unit stands just right of the number, so its place depends on how wide the digits are.
  panel.add<Label>({.at = ResultPanel::kScorePlace + Vec2{1.3f * digitsWidth(score_) / 2 + 35, -18}, .z = kDepth}, "m",
                   arial(70));
  const Label& title = panel.title();
  panel.add<Sprite>({.at = title.position() - Vec2{0, title.height() / 2 + 35}, .z = kDepth, .opacity = 200},
                    localPicture(context(), "distanceTag2"));
  return panel;
}

}  // namespace tessaly

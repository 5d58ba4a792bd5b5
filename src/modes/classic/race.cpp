/*
 * Plays levels in a circle: LevelStart shows the banner and adds time, LevelStartOut takes the
 * banner away, and setTouchTrue opens the board. A finished board goes through Win to ResetGame,
 * which builds the next one and starts over. An empty clock or a wrong tap leaves the circle for
 * GameOver.
 */
#include "modes/classic/race.h"

namespace tessaly {
namespace {

constexpr float kLevelTime = 10;
constexpr float kClockStep = 0.015f;

}  // namespace

ModeTraits Mode6::traits() const {
  return {
      .title = {"Race Mode", "竞技模式"},
      .playCounter = "race",
      .best = Record::highestScore("bestNumMode6"),
      .help =
          Help{.beginnerKey = "beginnerMode6",
               .hint = {"10 seconds for very level,If mission completed,", "每局限时10秒,完成一定数量的彩块儿."},
               .hintSize = {30, 35},
               .secondHint = Text{"The left time will cumulate to next level.", "若提前完成,则剩余时间会累计到下一局."},
               .height = 230,
               .lines = {50, -10, -60}},
  };
}

StepBoard::Rules Mode6::boardRules() const {
  return {.target = levelTarget(), .startLabel = {.text = {"Go!"}, .size = 60}};
}

void Mode6::LevelStart() {
  // The banner must get the time before the ten seconds are added: with 3.2 left over it shows
  // 3.20, and the clock then starts at 13.2.
  levelBanner_.slideIn(level_, levelTarget(), timeLeft_);
  timeLeft_ += kLevelTime;
  status_.showCount(0);
  status_.showLevel(level_);
  status_.showTime(timeLeft_);
  musicManage.play(Effect::startInSound);
  after(1.2s, &Mode6::LevelStartOut);
}

void Mode6::LevelStartOut() {
  levelBanner_.slideOut();
  musicManage.play(Effect::startOutSound);
  after(0.2s, &Mode6::setTouchTrue);
}

void Mode6::setTouchTrue() {
  RealStart();
  status_.setVisible(true);
  // Finds nothing to do until the first tap schedules Timed, since timeLeft_ does not fall before
  // that.
  everyTick(&Mode6::gameLogic);
}

void Mode6::Timed() {
  timeLeft_ -= kClockStep;
  status_.showTime(timeLeft_);
}

void Mode6::Moved() {
  status_.showCount(tilesDone());
  if (board().isFinished()) Win();
}

// Of a level, not of the run.
void Mode6::Win() {
  setTouchMode(TouchMode::Off);
  // Whatever timeLeft_ holds now is carried over, so no tick may take more during the change of
  // level.
  stopClock();
  status_.setVisible(false);
  musicManage.play(Effect::winSound);
  after(0.1s, &Mode6::ResetGame);
}

// The order matters: tilesDone() asks the board that CreateTiles replaces, and the rules of the
// new board read level_.
void Mode6::ResetGame() {
  score_ += tilesDone();
  ++level_;
  CreateTiles();
  LevelStart();
}

void Mode6::gameLogic() {
  if (timeLeft_ > 0 || !endRun()) return;
  stopClock();
  status_.showTimeOut();
  musicManage.overSound();
  after(1.2s, &Mode6::GameOver);
}

void Mode6::onWrongTap() {
  stopClock();
  status_.remove();
}

void Mode6::GameOver() {
  // The unfinished level counts as well: 12 tiles into level 3 make 30 + 40 + 12 = 82, worth 16
  // diamonds.
  score_ += tilesDone();
  if (score_ > best()) settings().set("bestLevelMode6", level_);
  ResultPanel& panel = showResult({.color = kFailureRed, .score = score_, .diamonds = score_ / 5});

  // Half the width of the digits keeps the level clear of the score, however long that is.
  const Vec2 place = ResultPanel::kScorePlace + Vec2{digitsWidth(score_) / 2 + 80, -30};
  panel.add<Label>({.at = place, .z = ResultPanel::kContentDepth}, "Level:", arial(34));
  panel.add<Label>({.at = place + Vec2{68, 0}, .z = ResultPanel::kContentDepth}, std::to_string(level_), arial(34));
}

}  // namespace tessaly

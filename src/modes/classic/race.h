#pragma once

#include "modes/classic/race_signs.h"
#include "modes/classic/step_mode.h"

namespace tessaly {

/// Race: levels of 30, 40, 50... tiles with ten seconds each, and whatever time is left goes on to the next.
class Mode6 : public StepMode {
 public:
  using StepMode::StepMode;

 private:
  ModeTraits traits() const override;
  StepBoard::Rules boardRules() const override;
  void opening() override { after(0.3s, &Mode6::LevelStart); }
  // The countdown of each level runs from its first tap.
  void onBoardStarted() override { everyTick(&Mode6::Timed); }
  void Moved() override;
  void onWrongTap() override;
  void GameOver() override;

  void LevelStart();
  void LevelStartOut();
  void setTouchTrue();
  void Timed();
  void gameLogic();
  void Win();
  void ResetGame();

  int levelTarget() const { return 20 + 10 * level_; }
  void stopClock() { unschedule(&Mode6::Timed, &Mode6::gameLogic); }

  int level_ = 1;
  int score_ = 0;  ///< Of the finished levels.
  float timeLeft_ = 0;
  LevelBanner& levelBanner_ = add<LevelBanner>({.z = 99});
  RaceStatus& status_ = add<RaceStatus>({.z = kReadoutDepth, .visible = false});
};

}  // namespace tessaly

/*
 * Builds the board and turns its verdict on each touch into the hooks a game overrides. A correct
 * tap is counted before any hook runs, so the first one finds tilesDone() at 1.
 */
#include "modes/classic/step_mode.h"

namespace tessaly {

void StepMode::CreateTiles() {
  if (board_) board_->remove();
  board_ = &add<StepBoard>(
      {.z = 1}, boardRules(), colorManage.tileSkinTexture(), [this] { return nextTileColor(); }, *looks().tiles);
}

bool StepMode::onTouchBegan(const Touch& touch) {
  switch (board_->touch(touch.at)) {
    case StepBoard::Verdict::Tapped:
      musicManage.playMusic();
      if (tilesDone() == 1) {
        startRun();
        onBoardStarted();
      }
      Moved();
      break;
    // Tiles are numbered from 0, so the count of tapped ones is also the number of the next.
    case StepBoard::Verdict::Covered: onCoverHit(board_->tile(tilesDone())); break;
    case StepBoard::Verdict::Wrong:
      endRun();
      onWrongTap();
      musicManage.overSound();
      after(1.6s, &StepMode::GameOver);
      break;
    case StepBoard::Verdict::Nothing: break;
  }
  return true;
}

}  // namespace tessaly

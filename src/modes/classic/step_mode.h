#pragma once

#include "play/boards/step_board.h"
#include "play/frame/mode_frame.h"

namespace tessaly {

/// A tick on the clocks of Classic and Timed. They run slow on purpose (0.85 / 60): stored records depend on it.
inline constexpr float kClassicClockStep = 0.014166667f;

/// The caption of a sub-mode that is named by a number.
inline Caption numberCaption(std::string number) { return {std::move(number), 43, Vec2{0.52f, 0.68f}}; }

/// One player on a step board: every correct tap plays a note, and a wrong one ends the run.
class StepMode : public ModeFrame {
 public:
  using ModeFrame::ModeFrame;

  bool onTouchBegan(const Touch& touch) override;
  TileField* field() override { return board_; }

 protected:
  /// Builds the board, in place of any earlier one.
  void CreateTiles() override;

  virtual StepBoard::Rules boardRules() const { return {}; }
  virtual Rgb nextTileColor() { return colorManage.nextTileColor(); }

  /// The first correct tap on the board, after the run has started with it. A game that builds a new board for each
  /// level sees the first tap of every level here, and the start of the run only once.
  virtual void onBoardStarted() {}
  /// One correct tap, already counted.
  virtual void Moved() {}
  /// A touch on the lowest tile while it is covered.
  virtual void onCoverHit(ColorLayer& /*tile*/) {}
  /// Stops the clock and clears the readouts after a wrong tap.
  virtual void onWrongTap() = 0;
  /// The panel that follows a wrong tap.
  virtual void GameOver() = 0;

  StepBoard& board() const { return *board_; }
  int tilesDone() const { return board_->tilesDone(); }

 private:
  StepBoard* board_ = nullptr;
};

}  // namespace tessaly

#pragma once

#include "play/boards/number_board.h"
#include "play/frame/mode_frame.h"
#include "play/frame/readouts.h"

namespace tessaly {

/// 2048: swipe the numbers of a four by four board together until a 2048 stands on it or nothing can move. The score
/// is the sum of all that merged. A bar at the foot of the screen asks whether to go back to the menu.
class Mode49 : public ModeFrame {
 public:
  using ModeFrame::ModeFrame;

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  /// A swipe that is cut short moves nothing.
  void onTouchCancelled(const Touch& /*touch*/) override {}

 protected:
  ModeTraits traits() const override;
  void CreateTiles() override;
  void onRunEnded() override;

  /// What the line above the board asks of the player.
  virtual Text goal() const { return {"TRY TO GET THE 2048 TILE", "TRY TO GET THE 2048 TILE"}; }
  virtual Vec2 scorePlace() const { return {kWidth / 2, kHeight - 80}; }
  /// Whether the whole game waits while the back dialog is open.
  virtual bool pausesForDialog() const { return false; }
  void Win();

 private:
  void CreateNums() { board_->placeStartingNumbers(); }
  void UpateWinOrLose() { everyTick(&Mode49::WinOrLose); }
  void WinOrLose();
  void swipe(NumberBoard::Direction direction);
  void BacktoMainDialog();

  NumberBoard* board_ = nullptr;
  std::optional<ScorePlate> scorePlate_;
  ColorLayer* backBar_ = nullptr;
  Vec2 touchPrevious_;
  Vec2 touchCurrent_;
};

}  // namespace tessaly

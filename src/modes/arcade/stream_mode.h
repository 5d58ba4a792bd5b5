#pragma once

#include "play/boards/stream_board.h"
#include "play/frame/mode_frame.h"
#include "play/frame/readouts.h"

namespace tessaly {

/// A game on a stream board. As it stands: one tile a row, a point and a note for each, and the end at the first tile
/// missed or the first touch beside them all. Each of those is a hook.
class StreamMode : public ModeFrame {
 public:
  using ModeFrame::ModeFrame;

  void onTouches(TouchPhase phase, std::span<const Touch> touches) override;
  bool onTouchBegan(const Touch& touch) override;

 protected:
  using Reach = StreamBoard::Reach;
  using Fate = StreamBoard::Fate;

  void CreateTiles() override;
  virtual StreamBoard::Rules boardRules() const = 0;

  virtual Node& makeRow(int row, float y);
  virtual Rgb nextTileColor() { return colorManage.nextTileColor(); }
  /// The one tile of the `row`-th row, counted from 1.
  virtual void onTileMade(ColorLayer& /*tile*/, int /*row*/) {}

  /// Where on the board a touch of the screen counts.
  virtual Vec2 pointOnBoard(Vec2 onScreen) const { return board_->toLocal(onScreen); }
  /// A touch at `at`, in the board's space, has reached this tile.
  virtual Reach onTileTouched(ColorLayer& tile, Vec2 at);
  /// A touch has reached none.
  virtual void onEmptyTouch(Vec2 at);
  virtual Node& markEmptyTouch(Vec2 at) { return addErrorTile(*board_, board_->cellAt(at)); }
  virtual Fate onTileLeft(ColorLayer& tile);

  /// A correct tap on a tile that has just been marked.
  virtual void Moved(ColorLayer& tile);
  virtual void onFirstTap() {}
  /// The run has ended, by whatever cause: time to stop what the first tap started.
  virtual void onEnd() {}
  /// The result panel.
  virtual void Win() = 0;

  /// Counts a correct tap; the first sets the stream going.
  Reach tap(ColorLayer& tile);
  Fate miss(ColorLayer& tile);
  /// Stops the game and opens the panel after `delay`. False if the run had already ended.
  bool end(Seconds delay);
  void addScore(int points) { scorePlate.show(score += points); }
  /// The usual result: the score, and a diamond for so many points.
  ResultPanel& showPoints(Rgb color, int pointsPerDiamond = 5);

  StreamBoard& board() const { return *board_; }
  bool started() const { return started_; }

  ScorePlate& scorePlate = add<ScorePlate>({.z = kReadoutDepth});
  int score = 0;

 private:
  void AutoMoved();

  StreamBoard* board_ = nullptr;
  bool started_ = false;
};

}  // namespace tessaly

#pragma once

#include "play/boards/stream_board.h"
#include "play/frame/mode_frame.h"
#include "play/frame/readouts.h"

namespace tessaly {

/// A game on a stream board. As it stands: one tile a row, a point and a note for each, and the end at the first tile
/// missed (`Ending::Win`) or the first touch beside them all (`Ending::GameOver`). Each of those is a hook, and the
/// parts laid over the game have their say on each tile before the game does.
class StreamMode : public ModeFrame {
 public:
  using ModeFrame::ModeFrame;

  void onTouches(TouchPhase phase, std::span<const Touch> touches) override;
  bool onTouchBegan(const Touch& touch) override;

  TileField* field() override { return board_; }
  ScorePlate* readout() override { return scorePlate ? &*scorePlate : nullptr; }

 protected:
  using Reach = StreamBoard::Reach;
  using Fate = StreamBoard::Fate;
  using TileState = StreamBoard::TileState;
  using SpeedTurn = StreamBoard::SpeedTurn;

  void CreateTiles() override;
  void addReadouts() override { scorePlate.emplace(*this, scoreLook()); }
  virtual StreamBoard::Rules boardRules() const = 0;
  virtual ScorePlate::Look scoreLook() const { return ScorePlate::Look{}; }

  virtual Node& makeRow(int row, float y);
  virtual Rgb nextTileColor() { return colorManage.nextTileColor(); }
  /// The dress's colour, or else the next of the game's.
  Rgb tileColor();
  /// The one tile of the `row`-th row, counted from 1, with its face. Its line is there already where it lies under
  /// the face, and follows where it lies over all.
  virtual void onTileMade(ColorLayer& /*tile*/, int /*row*/) {}

  /// Where on the board a touch of the screen counts.
  virtual Vec2 pointOnBoard(Vec2 onScreen) const { return board_->toLocal(onScreen); }
  /// A touch at `at`, in the board's space, has reached this tile.
  virtual Reach onTileTouched(ColorLayer& tile, Vec2 at);
  /// After the tiles have had a touch, whether or not one took it: true if something of the game's own did.
  virtual bool takeTouch(Vec2 /*at*/) { return false; }
  /// A touch has reached none, and the game took it not.
  virtual void onEmptyTouch(Vec2 at);
  virtual Node& markEmptyTouch(Vec2 at) { return addErrorTile(*board_, board_->cellAt(at)); }
  virtual Fate onTileLeft(ColorLayer& tile);
  /// At every tick of the stream, before the tiles move.
  virtual void onStep() {}

  /// A correct tap on a tile that has just been marked.
  virtual void Moved(ColorLayer& tile);
  /// A swinging speed has just turned, `Up` or `Down`.
  virtual void onSpeedTurned(SpeedTurn /*turn*/) {}
  /// The result panel, for either ending.
  virtual void Win() = 0;

  /// Sets the stream going and starts the run, once.
  void startStream();
  /// Counts a correct tap; the first starts the run and sets the stream going.
  Reach tap(ColorLayer& tile);
  Fate miss(ColorLayer& tile);
  /// Stops the game and opens the panel after `delay`. False if the run had already ended.
  bool end(Seconds delay, Ending ending = Ending::Win);
  Ending ending() const { return ending_; }
  void addScore(int points) { scorePlate->show(score += points); }
  /// Hides the tiles and the mark of a wrong touch, for a panel that grows over an empty field.
  void hideTiles();
  /// The usual result: the score, and a diamond for so many points.
  ResultPanel& showPoints(Rgb color, int pointsPerDiamond = 5, Rgb ink = kWhite, std::optional<Rgb> bestInk = {});

  StreamBoard& board() const { return *board_; }

  std::optional<ScorePlate> scorePlate;
  int score = 0;

 private:
  void AutoMoved();

  StreamBoard* board_ = nullptr;
  Node* errorTile_ = nullptr;
  Ending ending_ = Ending::Win;
};

}  // namespace tessaly

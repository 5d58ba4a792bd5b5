/*
 * Drives a game on a `StreamBoard`. A touch goes through the board to `onTileTouched`; a tap marks
 * the tile and scores it, and the first one starts the ticks of `AutoMoved`. In each tick the
 * board advances and asks `onTileLeft` whether a tile that leaves is renewed or kept. A miss or an
 * empty touch goes to `end`, which stops the ticks and calls `Win` after a delay.
 */
#include "play/families/stream_mode.h"

#include <algorithm>
#include <utility>

namespace tessaly {

void StreamMode::CreateTiles() {
  board_ = &add<StreamBoard>({.z = 1}, boardRules(), colorManage.tileSkinTexture(), *looks().tiles,
                             [this](int row, float y) -> Node& { return makeRow(row, y); });
  // The row callback reaches the board through `board_`, so the pointer has to be set before rows
  // are made.
  board_->CreateTiles();
}

Node& StreamMode::makeRow(int row, float y) {
  const Vec2 at = board_->drawPlace(y);
  ColorLayer& tile = board_->addLeader(row, at, tileColor());
  onTileMade(tile, row);
  return tile;
}

Rgb StreamMode::tileColor() {
  // Only drawn where it is used, so that a dress's own colour leaves the random draws as they are.
  const std::optional<Rgb> dressed = looks().tiles->color();
  return dressed ? *dressed : nextTileColor();
}

void StreamMode::onTouches(TouchPhase phase, std::span<const Touch> touches) {
  if (phase != TouchPhase::Began) return;
  for (const Touch& touch : touches) {
    // Asked again for each touch, as an earlier one in the same batch may have ended the run.
    if (!hasEnded()) onTouchBegan(touch);
  }
}

bool StreamMode::onTouchBegan(const Touch& touch) {
  const Vec2 at = pointOnBoard(touch.at);
  const bool reached = board_->touch(at, [&](ColorLayer& tile) { return onTileTouched(tile, at); });
  // `takeTouch` stands first so that it is called even when a tile was reached.
  if (!takeTouch(at) && !reached) onEmptyTouch(at);
  return true;
}

StreamMode::Reach StreamMode::onTileTouched(ColorLayer& tile, Vec2 /*at*/) {
  for (Part* part : laidOver()) {
    // The first part to take the touch keeps it from the later parts and from the tap.
    if (part->takeTouch(tile)) return Reach::GoOn;
  }
  return board_->isUntapped(tile) ? tap(tile) : Reach::GoOn;
}

void StreamMode::onEmptyTouch(Vec2 at) {
  end(1.6s, Ending::GameOver);
  scorePlate->remove();
  errorTile_ = &markEmptyTouch(at);
}

StreamMode::Reach StreamMode::tap(ColorLayer& tile) {
  board_->markTapped(tile);
  for (Part* part : laidOver()) part->onTapped(tile);
  Moved(tile);
  startStream();
  return Reach::Stop;
}

void StreamMode::startStream() {
  if (hasStarted()) return;
  everyTick(&StreamMode::AutoMoved);
  board_->removeStartLabel();
  startRun();
}

void StreamMode::Moved(ColorLayer& /*tile*/) {
  musicManage.playMusic();
  addScore(1);
}

void StreamMode::AutoMoved() {
  onStep();
  const SpeedTurn turn = board_->advance([this](ColorLayer& tile) { return onTileLeft(tile); });
  if (turn != SpeedTurn::None) onSpeedTurned(turn);
}

void StreamMode::hideTiles() {
  for (Node* tile : board_->tiles()) tile->setVisible(false);
  if (errorTile_) errorTile_->setVisible(false);
}

StreamMode::Fate StreamMode::onTileLeft(ColorLayer& tile) {
  // Asked before the miss, so a tile that a part holds may leave untapped without ending the run.
  if (std::ranges::any_of(laidOver(), [&](const Part* part) { return part->holds(tile); })) return Fate::Keep;
  return board_->isTapped(tile) ? Fate::Renew : miss(tile);
}

StreamMode::Fate StreamMode::miss(ColorLayer& tile) {
  if (end(1.2s)) board_->showMiss(tile);
  return Fate::Keep;
}

bool StreamMode::end(Seconds delay, Ending ending) {
  // The first ending stands: a later call changes neither the delay nor the kind.
  if (hasEnded()) return false;
  ending_ = ending;
  unschedule(&StreamMode::AutoMoved);
  endRun();
  musicManage.overSound();
  after(delay, &StreamMode::Win);
  return true;
}

// The division drops the remainder: 23 points at 5 a diamond give 4. `pointsPerDiamond` must not
// be 0.
ResultPanel& StreamMode::showPoints(Rgb color, int pointsPerDiamond, Rgb ink, std::optional<Rgb> bestInk) {
  return showResult({.ending = ending_,
                     .color = color,
                     .score = score,
                     .diamonds = score / pointsPerDiamond,
                     .ink = ink,
                     .bestInk = bestInk});
}

}  // namespace tessaly

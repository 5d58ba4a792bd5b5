/*
 * Plays boards that wait for a tap: StepBot taps the tile resting in the due row or, to blunder, a
 * spot beside it, and asks the virtual target() and beside() for both places, so VersusBot
 * replaces just those two, while ClickBot goes by its tick count alone.
 */
#include "bots/step_bots.h"

#include <cmath>

namespace tessaly {
namespace {

// Tight enough that a tile still sliding into its row is not yet due.
bool near(float a, float b) { return std::abs(a - b) < 0.5f; }

}  // namespace

void StepBot::play() {
  if (const auto tile = target()) game.tap(*tile);
}

void StepBot::blunder() {
  if (const auto tile = target()) game.tap(beside(*tile));
}

void StepBot::tapTiles(int count) {
  for (; count > 0; --count) {
    // Throws if no tile rests in the row, so a stuck board ends the test.
    game.tap(target().value());
    game.wait(0.15s);
  }
}

std::optional<Vec2> StepBot::target() const {
  return findTile([](const Rect& box) { return near(box.bottom(), kHeight / 4); });
}

Vec2 StepBot::beside(Vec2 tile) const { return {tile.x < kWidth / 2 ? kWidth - 10 : 10, tile.y}; }

// Only an untapped tile wears a face: the player's skin, or a picture of the Halloween night.
std::optional<Vec2> StepBot::findTile(const std::function<bool(const Rect& box)>& isDue) const {
  for (const NodeView& view : game.onScreen()) {
    const bool isFace = view.showsPicture("tileSkin") || view.showsPicture("halloweenTile");
    if (isFace && isDue(view.box)) return view.box.center();
  }
  return std::nullopt;
}

std::optional<Vec2> VersusBot::target() const {
  return findTile([isFirst = player_ == Player::First](const Rect& box) {
    return (box.center().y < kHeight / 2) == isFirst && near(box.left(), isFirst ? kWidth / 4 : kWidth / 2);
  });
}

Vec2 VersusBot::beside(Vec2 tile) const {
  const float bottom = player_ == Player::First ? 0 : kHeight / 2;
  return {tile.x, bottom + (tile.y - bottom < kHeight / 4 ? kHeight / 2 - 10 : 10)};
}

void ClickBot::play() {
  if (ticks_++ % 5 == 0) game.tap(kCenter);
}

}  // namespace tessaly

/*
 * Adds a repeating teleport to the fire stream, running from the start of the run to its end.
 * Teleport marks a tile Hopping and shrinks it, then ResetX moves it and makes it Untapped again.
 */
#include "modes/shooting/moving.h"

#include "engine/scene/actions.h"

namespace tessaly {

ModeTraits Mode25e::traits() const {
  return fireTraits("moving", "Mode25e", Caption{.text = {"MOVING", "活动"}, .offset = {{0.45f, 0.6f}, {0.5f, 0.64f}}},
                    {"Free fire, shoot them all.", "消灭所有块儿，想怎么射就怎么射."});
}

void Mode25e::onRunStarted() {
  FireMode::onRunStarted();
  every(1s, &Mode25e::Teleport);
}

void Mode25e::onRunEnded() {
  FireMode::onRunEnded();
  unschedule(&Mode25e::Teleport);
}

// Those at least half in the window and above its middle go; a teleport under way finishes even after the run.
void Mode25e::Teleport() {
  for (ColorLayer* tile : std::vector(board().tiles())) {
    const bool isHigh = tile->y() <= kHeight - tile->height() / 2 && tile->y() > kHeight / 2;
    if (!board().isUntapped(*tile) || !isHigh) continue;
    // Set before the actions start, so that isUntapped turns the tile down until ResetX, 0.22 s
    // later.
    StreamBoard::setState(*tile, TileState::Hopping);
    tile->run(sequence(scaleTo(0.12s, 1.2f), scaleTo(0.1s, 0.01f), call([this, tile] { ResetX(*tile); })));
  }
}

void Mode25e::ResetX(ColorLayer& tile) {
  const int columns = board().columns();
  tile.setX(static_cast<float>(random().getRandomNumber(0, columns)) * kWidth / static_cast<float>(columns));
  tile.run(sequence(scaleTo(0.1s, 1.35f), scaleTo(0.15s, 1.0f)));
  // Takes effect at once, while the tile still grows for 0.25 s, so it is open to shots again
  // before it has full size.
  StreamBoard::setState(tile, TileState::Untapped);
  musicManage.play(Effect::teleportSound);
}

}  // namespace tessaly

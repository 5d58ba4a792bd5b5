/*
 * Moves untapped tiles to other columns in two stages: Teleport marks and shrinks them, then
 * ResetX places each one and lets it grow back. The Hopping state set in between is what holds
 * reports.
 */
#include "play/effects/hopping.h"

#include <cmath>

#include "engine/scene/actions.h"
#include "play/boards/stream_board.h"

namespace tessaly {
namespace {

using TileState = StreamBoard::TileState;

}  // namespace

bool Hopping::holds(const Node& tile) const { return StreamBoard::is(tile, TileState::Hopping); }

void Hopping::Teleport() {
  TileField* field = host().field();
  if (!field) return;
  for (ColorLayer* tile : field->fieldTiles()) {
    if (!field->isUntapped(*tile) || tile->y() <= rules_.lowest || tile->y() > rules_.highest) continue;
    // Set before the animation, which takes 0.22 s to reach ResetX.
    StreamBoard::setState(*tile, TileState::Hopping);
    tile->run(sequence(scaleTo(0.12s, 1.2f), scaleTo(0.1s, 0.01f), call([this, tile] { ResetX(*tile); })));
  }
}

// Any of the other columns, each as likely.
void Hopping::ResetX(ColorLayer& tile) {
  const int columns = static_cast<int>(std::lround(kWidth / tile.width()));
  // Rounded, since a float quotient may fall just short of the whole column number.
  const int from = static_cast<int>(std::lround(tile.x() / tile.width()));
  int to = random().getRandomNumber(0, columns - 1);
  if (to >= from) ++to;
  tile.setX(static_cast<float>(to) * tile.width());
  tile.run(sequence(scaleTo(0.1s, 1.35f), scaleTo(0.15s, 1.0f)));
  // The tile counts as untapped as soon as it has moved, while it is still springing back to size.
  StreamBoard::setState(tile, TileState::Untapped);
  host().music().play(Effect::teleportSound);
}

}  // namespace tessaly

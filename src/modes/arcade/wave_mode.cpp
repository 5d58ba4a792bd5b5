/*
 * Times the strikes of a wave: the first tap starts Freeze on a three-second beat, and the end of
 * the run stops it.
 */
#include "modes/arcade/wave_mode.h"

#include "play/effects/warning_label.h"

namespace tessaly {

StreamBoard::Rules WaveMode::boardRules() const {
  StreamBoard::Rules rules = StreamBoard::gridRules(4, 12, 0.002f);
  rules.gridDepth = 4;
  return rules;
}

void WaveMode::Moved(ColorLayer& tile) {
  StreamMode::Moved(tile);
  scorePlate.pop();
}

void WaveMode::onFirstTap() {
  add<WarningLabel>({.z = WarningLabel::kDepth}, 1.5s, warning(), Localized<float>{43, 48});
  every(3s, &WaveMode::Freeze);
}

void WaveMode::Freeze() {
  for (ColorLayer* tile : board().tiles()) {
    // The lower bound spares the bottom row, the upper one the tiles still above the window.
    if (tile->tag() == StreamBoard::kUntapped && tile->y() >= tile->height() && tile->y() < kHeight) strike(*tile);
  }
}

StreamMode::Fate WaveMode::onTileLeft(ColorLayer& tile) {
  // A tile tagged kFreezing is kept, so StreamMode does not judge it as missed.
  return tile.tag() == Icing::kFreezing ? Fate::Keep : StreamMode::onTileLeft(tile);
}

}  // namespace tessaly

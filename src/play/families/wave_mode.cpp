/*
 * Takes its board from `gridRules` and pops the score plate once the base has shown the new score.
 */
#include "play/families/wave_mode.h"

namespace tessaly {

StreamBoard::Rules WaveMode::boardRules() const {
  StreamBoard::Rules rules = StreamBoard::gridRules(4, 12, 0.002f);
  rules.gridDepth = 4;
  return rules;
}

void WaveMode::Moved(ColorLayer& tile) {
  StreamMode::Moved(tile);
  scorePlate->pop();
}

}  // namespace tessaly

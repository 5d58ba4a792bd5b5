/*
 * Adds a label that its caller need not keep: it fades while rising by 70, both over half a
 * second, and then removes itself.
 */
#include "play/frame/plus_label.h"

#include <fmt/core.h>

#include "engine/nodes/label.h"
#include "engine/scene/actions.h"

namespace tessaly {

void addPlusLabel(Node& parent, Vec2 at, int points) {
  auto& plusOneLabel = parent.add<Label>({.at = at, .z = kPlusLabelDepth, .color = Rgb{14, 143, 253}},
                                         fmt::format("+{}", points), Font{"ComixHeavy", 60});
  plusOneLabel.run(sequence(together(fadeOut(0.5s), moveBy(0.5s, {0, 70})), removeSelf()));
}

}  // namespace tessaly

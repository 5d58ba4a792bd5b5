/*
 * Shakes a view up and down by a run of relative moves.
 */
#include "play/frame/camera_shock.h"

#include <array>

#include "engine/scene/actions.h"

namespace tessaly {

void CameraShockBig(Node& view, float strength) {
  // The jolts add up to 0, so the view ends where it began.
  constexpr std::array<float, 10> kJolts{10, -18, 14, -6, -5, 4, 4, -3, -2, 2};
  std::vector<ActionPtr> moves;
  for (const float jolt : kJolts) moves.push_back(moveBy(0.04s, {0, jolt * strength}));
  view.run(sequence(std::move(moves)));
}

}  // namespace tessaly

/*
 * Spreads floor lines over the window, finds the lane of a touch, and times jumps.
 */
#include "play/boards/lanes.h"

#include <algorithm>

#include "engine/scene/actions.h"

namespace tessaly {
namespace {

constexpr float kBottom = 150;
constexpr float kHeadroom = 50;
constexpr float kHighestTouch = kHeight - 100;

}  // namespace

Lanes::Lanes(int count, float loneLine) {
  const float spacing = (kHeight - kBottom - kHeadroom) / static_cast<float>(count);
  for (int lane = 0; lane < count; ++lane) {
    lines_.push_back(count == 1 ? loneLine : kBottom + static_cast<float>(lane) * spacing);
  }
}

std::optional<std::size_t> Lanes::laneAt(float y) const {
  if (lines_.size() == 1) return 0;
  if (y < lines_.front() || y >= kHighestTouch) return std::nullopt;
  // The first line above `y`, less one, is the lane whose band holds it; a touch exactly on a line
  // belongs to that line. The check above keeps the index from falling below 0.
  return std::ranges::upper_bound(lines_, y) - lines_.begin() - 1;
}

bool JumpLock::take() {
  if (locked_) return false;
  locked_ = true;
  after(duration_, &JumpLock::release);
  return true;
}

ActionPtr somersault(Vec2 way, float spin) {
  // Both moves together last as long as the turn.
  return together(sequence(moveBy(0.25s, way, kSineOut), moveBy(0.3s, -way, kSineIn)), rotateBy(0.55s, 540 * spin));
}

}  // namespace tessaly

#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace tessaly {

/// Floor lines above one another, the lowest first, each with its band of the screen to be touched.
class Lanes {
 public:
  /// A single lane lies at `loneLine` and has the whole screen.
  Lanes(int count, float loneLine);

  const std::vector<float>& lines() const { return lines_; }
  std::optional<std::size_t> laneAt(float y) const;

 private:
  std::vector<float> lines_;
};

/// Keeps a jumper from jumping again while it is in the air. Add it as a child of something that stays.
class JumpLock final : public Node {
 public:
  JumpLock(Context& context, Seconds duration) : Node(context), duration_(duration) {}

  /// True if a jump may start, which locks it.
  bool take();

 private:
  void release() { locked_ = false; }

  Seconds duration_;
  bool locked_ = false;
};

/// Out by `way` and back, quick at the start and the end, while turning one and a half times. 1 is clockwise.
ActionPtr somersault(Vec2 way, float spin);

}  // namespace tessaly

#pragma once

#include "engine/nodes/layer.h"

namespace tessaly {

/// One of the two walls that leave a gap between them: a pillar, or a bar lying down.
class Barrier final : public ColorLayer {
 public:
  /// Its tag. Of each pair one scores, once.
  enum class State { Scoring = 9, Plain = 90, Disarmed = 999 };

  Barrier(Context& context, Rgb color, Size size, State state);

  /// A cap is for looks only: it is no part of the hit box.
  void addCap(const Rect& place);
};

/// True the first time it is asked of the barrier that scores.
bool takePoint(Node& barrier);

inline bool hasState(const Node& barrier, Barrier::State state) { return barrier.tag() == static_cast<int>(state); }
inline void setState(Node& barrier, Barrier::State state) { barrier.setTag(static_cast<int>(state)); }
/// Turns a barrier that has been passed grey, with its cap.
void fadeBarrier(Node& barrier);

}  // namespace tessaly

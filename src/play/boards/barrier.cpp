#include "play/boards/barrier.h"

namespace tessaly {
namespace {

/// The tag that a cap carries, which nothing looks for but which a tree shows.
constexpr int kCapTag = 99;

}  // namespace

Barrier::Barrier(Context& context, Rgb color, Size size, State state) : ColorLayer(context, color, size) {
  setState(*this, state);
}

void Barrier::addCap(const Rect& place) {
  add<ColorLayer>({.at = place.origin, .z = 1, .tag = kCapTag}, color(), place.size);
}

bool takePoint(Node& barrier) {
  if (!hasState(barrier, Barrier::State::Scoring)) return false;
  setState(barrier, Barrier::State::Plain);
  return true;
}

void fadeBarrier(Node& barrier) {
  constexpr Rgb kPassed{150, 150, 150};
  barrier.setColor(kPassed);
  for (const auto& cap : barrier.children()) cap->setColor(kPassed);
}

}  // namespace tessaly

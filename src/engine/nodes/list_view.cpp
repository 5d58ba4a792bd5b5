#include "engine/nodes/list_view.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "engine/scene/actions.h"

namespace tessaly {
namespace {

constexpr float kDragThreshold = 10;
constexpr float kOvershootGrip = 0.4f;  // Past an end the list follows this share of the finger's way.
// A throw has the finger's mean speed over this many ticks, which evens out a mouse's irregular reports.
constexpr std::size_t kThrowTicks = 5;
constexpr float kFastestThrow = 100;
constexpr float kGlideDecay = 0.95f;
constexpr float kOvershootDecay = 0.5f;
constexpr float kSpringBack = 0.2f;
constexpr float kAtRest = 0.3f;
// A finger that lands on a list this fast means to stop it, not to choose a cell.
constexpr float kCatchSpeed = 4;
// A notch of a mouse wheel drags a list this far: a row of most lists, about a seventh of the window.
constexpr float kWheelNotch = 150;

}  // namespace

ListView::ListView(Context& context, Direction direction, Size viewSize, Cells cells)
    : Layer(context, viewSize), direction_(direction), cells_(std::move(cells)), strip_(add<Node>({})) {
  clipChildren();
  setTouchMode(TouchMode::OneByOne);
  setOffset(offsetOfFirstCell());
  everyTick(&ListView::update);
}

float ListView::offset() const { return along(strip_.position()); }

float ListView::minOffset() const {
  return std::min(0.0f, along(size()) - along(cells_.size) * static_cast<float>(cells_.count));
}

void ListView::setOffset(float offset) {
  offsetLastTick_ = offset;  // A jump is no motion that a finger would want to stop.
  moveStrip(offset);
}

void ListView::moveStrip(float offset) {
  strip_.stopAllActions();
  strip_.setPosition(onAxis(offset));
  showCellsInView();
}

void ListView::scrollTo(float offset, Seconds duration) {
  velocity_ = 0;
  strip_.stopAllActions();
  strip_.run(moveTo(duration, onAxis(offset)));
}

void ListView::sweepFromEnd(Seconds duration) {
  setOffset(minOffset() - offsetOfFirstCell());
  scrollTo(offsetOfFirstCell(), duration);
}

void ListView::forEachCellInView(const std::function<void(Node& cell, int index)>& visit) const {
  for (const auto& [slot, cell] : shown_) visit(*cell, indexOfSlot(slot));
}

void ListView::reload() {
  strip_.removeAllChildren();
  shown_.clear();
  showCellsInView();
}

bool ListView::onTouchBegan(const Touch& touch) {
  if (isHeld() || !isShown() || !covers(touch.at)) return false;
  dragging_ = std::abs(pace_) > kCatchSpeed;
  velocity_ = 0;
  draggedThisTick_ = 0;
  recentDrags_.clear();
  strip_.stopAllActions();
  return true;
}

void ListView::onTouchMoved(const Touch& touch) {
  const Vec2 way = toLocal(touch.at) - toLocal(dragging_ ? touch.previous : touch.start);
  if (!dragging_ && way.length() < kDragThreshold) return;
  dragging_ = true;
  draggedThisTick_ += along(way);
  pull(along(way));
}

void ListView::pull(float way) {
  const float withFullGrip = offset() - overshoot() + overshoot() / kOvershootGrip + way;
  moveStrip(std::lerp(std::clamp(withFullGrip, minOffset(), 0.0f), withFullGrip, kOvershootGrip));
}

void ListView::onTouchEnded(const Touch& touch) {
  if (dragging_ || !covers(touch.at)) return;
  const int slot = slotAt(along(toLocal(touch.start)));
  if (slot == slotAt(along(toLocal(touch.at))) && shown_.contains(slot)) cells_.onTap(indexOfSlot(slot));
}

bool ListView::onWheel(Vec2 at, Vec2 notches) {
  if (!isShown() || !covers(at)) return false;
  if (isHeld()) return true;  // The finger has it.
  // Turned down or to the right, the wheel brings on the cells after those in view.
  const float way = direction_ == Direction::Vertical ? -notches.y : notches.y - notches.x;
  velocity_ = 0;
  strip_.stopAllActions();
  pull(way * kWheelNotch);
  return true;
}

int ListView::slotAt(float inView) const {
  return static_cast<int>(std::floor((inView - offset()) / along(cells_.size)));
}

float ListView::overshoot() const { return offset() - std::clamp(offset(), minOffset(), 0.0f); }

void ListView::update() {
  if (isHeld()) {
    recentDrags_.push_back(std::exchange(draggedThisTick_, 0));
    if (recentDrags_.size() > kThrowTicks) recentDrags_.pop_front();
    const float mean = std::reduce(recentDrags_.begin(), recentDrags_.end()) / static_cast<float>(recentDrags_.size());
    velocity_ = std::clamp(mean, -kFastestThrow, kFastestThrow);
  } else if (velocity_ != 0 || overshoot() != 0) {
    glide();
  }
  pace_ = offset() - std::exchange(offsetLastTick_, offset());
  showCellsInView();
}

void ListView::glide() {
  const float past = overshoot();
  velocity_ *= past == 0 ? kGlideDecay : kOvershootDecay;
  if (std::abs(velocity_) < kAtRest) velocity_ = 0;
  const bool settles = velocity_ == 0 && std::abs(past) < kAtRest;
  moveStrip(settles ? std::clamp(offset(), minOffset(), 0.0f) : offset() + velocity_ - past * kSpringBack);
}

void ListView::showCellsInView() {
  const int first = std::max(0, slotAt(0));
  const int last = std::min(cells_.count - 1, slotAt(along(size())));
  std::erase_if(shown_, [&](const auto& entry) {
    const bool gone = entry.first < first || entry.first > last;
    if (gone) entry.second->remove();
    return gone;
  });
  for (int slot = first; slot <= last; ++slot) {
    if (shown_.contains(slot)) continue;
    Node& cell = strip_.add<Layer>({.at = onAxis(static_cast<float>(slot) * along(cells_.size))}, cells_.size);
    shown_.emplace(slot, &cell);
    cells_.fill(cell, indexOfSlot(slot));
  }
}

}  // namespace tessaly

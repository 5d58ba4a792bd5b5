#include "engine/nodes/list_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/actions.h"

namespace tessaly {
namespace {

constexpr float kDragThreshold = 10;
constexpr float kOvershootGrip = 0.4f;  // Past an end the list follows this share of the finger's way.
constexpr float kSpeedSmoothing = 0.5f;
constexpr float kGlideDecay = 0.95f;
constexpr float kOvershootDecay = 0.5f;
constexpr float kSpringBack = 0.2f;
constexpr float kAtRest = 0.3f;
// A finger that lands on a list this fast means to stop it, not to choose a cell.
constexpr float kCatchSpeed = 4;

}  // namespace

ListView::ListView(Context& context, Direction direction, Size viewSize, Cells cells)
    : Layer(context, viewSize), direction_(direction), cells_(std::move(cells)), strip_(add<Node>({})) {
  clipChildren();
  setTouchMode(TouchMode::OneByOne);
  setOffset(direction == Direction::Vertical ? minOffset() : 0);
  everyTick(&ListView::update);
}

float ListView::offset() const { return along(strip_.position()); }

float ListView::minOffset() const {
  return std::min(0.0f, along(size()) - along(cells_.size) * static_cast<float>(cells_.count));
}

void ListView::setOffset(float offset) {
  strip_.stopAllActions();
  strip_.setPosition(onAxis(offset));
  showCellsInView();
}

void ListView::scrollTo(float offset, Seconds duration) {
  velocity_ = 0;
  strip_.stopAllActions();
  strip_.run(moveTo(duration, onAxis(offset)));
}

void ListView::reload() {
  strip_.removeAllChildren();
  shown_.clear();
  showCellsInView();
}

bool ListView::onTouchBegan(const Touch& touch) {
  if (isHeld() || !isShown() || !covers(touch.at)) return false;
  dragging_ = std::abs(velocity_) > kCatchSpeed;
  velocity_ = 0;
  draggedThisTick_ = 0;
  strip_.stopAllActions();
  return true;
}

void ListView::onTouchMoved(const Touch& touch) {
  const float way = along(toLocal(touch.at) - toLocal(dragging_ ? touch.previous : touch.start));
  if (!dragging_ && std::abs(way) < kDragThreshold) return;
  dragging_ = true;
  draggedThisTick_ += way;
  setOffset(offset() + (overshoot() == 0 ? way : way * kOvershootGrip));
}

void ListView::onTouchEnded(const Touch& touch) {
  if (dragging_ || !covers(touch.at)) return;
  const int slot = slotAt(along(toLocal(touch.start)));
  if (slot == slotAt(along(toLocal(touch.at))) && shown_.contains(slot)) cells_.onTap(indexOfSlot(slot));
}

int ListView::slotAt(float inView) const {
  return static_cast<int>(std::floor((inView - offset()) / along(cells_.size)));
}

float ListView::overshoot() const { return offset() - std::clamp(offset(), minOffset(), 0.0f); }

void ListView::update() {
  if (isHeld()) {
    velocity_ = std::lerp(velocity_, std::exchange(draggedThisTick_, 0), kSpeedSmoothing);
  } else if (velocity_ != 0 || overshoot() != 0) {
    glide();
  }
  showCellsInView();
}

void ListView::glide() {
  const float past = overshoot();
  velocity_ *= past == 0 ? kGlideDecay : kOvershootDecay;
  if (std::abs(velocity_) < kAtRest) velocity_ = 0;
  const bool settles = velocity_ == 0 && std::abs(past) < kAtRest;
  setOffset(settles ? std::clamp(offset(), minOffset(), 0.0f) : offset() + velocity_ - past * kSpringBack);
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

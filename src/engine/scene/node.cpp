/*
 * Keeps a tree of nodes in drawing order and works out from it where and when each is drawn.
 * `insert` and `extract` find a child's place by binary search on depth and arrival, so neither
 * may change while the child is in the list. Entering and leaving the stage pass down the subtree,
 * and leaving also ends its actions and timers, which run through the animator and the scheduler.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <utility>

#include "engine/motion/animator.h"
#include "engine/scene/input_listener.h"
#include "engine/scene/painter.h"

namespace tessaly {

// Actions and timers refer to the node, so they must go before it does; its children do the same
// as they are destroyed in turn.
Node::~Node() {
  stopAllActions();
  unscheduleAll();
}

void Node::adopt(std::unique_ptr<Node> child, const Placement& placement) {
  if (placement.at) child->setPosition(*placement.at);
  if (placement.anchor) child->setAnchor(*placement.anchor);
  if (placement.scale) child->setScale(*placement.scale);
  if (placement.rotation) child->setRotation(*placement.rotation);
  if (placement.color) child->setColor(*placement.color);
  if (placement.opacity) child->setOpacity(*placement.opacity);
  if (placement.tag) child->setTag(*placement.tag);
  if (placement.visible) child->setVisible(*placement.visible);
  if (placement.name) child->setName(*placement.name);
  child->z_ = placement.z;
  child->parent_ = this;
  // The count never goes down: a child taken out and added again gets a higher number and draws
  // after its equals.
  child->arrival_ = ++childrenAdded_;
  if (onStage_) child->enterStage();
  insert(std::move(child));
}

std::unique_ptr<Node> Node::detach() {
  if (!parent_) return nullptr;
  leaveStage();
  return std::exchange(parent_, nullptr)->extract(*this);
}

void Node::remove() {
  if (parent_) context_.graveyard.bury(detach());
}

void Node::removeAllChildren() {
  while (!children_.empty()) children_.back()->remove();
}

Node* Node::childByTag(int tag) const {
  const auto found = std::ranges::find(children_, tag, &Node::tag_);
  return found == children_.end() ? nullptr : found->get();
}

Node* Node::childByName(std::string_view name) const {
  const auto found = std::ranges::find(children_, name, &Node::name_);
  return found == children_.end() ? nullptr : found->get();
}

void Node::setZ(int z) {
  if (!parent_) {
    z_ = z;
    return;
  }
  // Taken out under its old depth, since a changed one would mislead the search. The arrival
  // stays, so a child raised from 0 to 1 and lowered again returns to its old rank.
  std::unique_ptr<Node> self = parent_->extract(*this);
  z_ = z;
  parent_->insert(std::move(self));
}

void Node::insert(std::unique_ptr<Node> child) {
  const auto place = std::ranges::upper_bound(children_, drawingOrder(*child), {}, drawingOrderOfChild);
  children_.insert(place, std::move(child));
}

std::unique_ptr<Node> Node::extract(const Node& child) {
  // Lands on the child itself, as no two share a key. The caller guarantees that it is a child of
  // this node.
  const auto place = std::ranges::lower_bound(children_, drawingOrder(child), {}, drawingOrderOfChild);
  std::unique_ptr<Node> extracted = std::move(*place);
  children_.erase(place);
  return extracted;
}

void Node::enterStage() {
  onStage_ = true;
  for (const auto& child : children_) child->enterStage();
}

void Node::leaveStage() {
  onStage_ = false;
  // It would not hear these fingers lift, and if it is put back it would take itself to be held.
  if (InputListener* listener = inputListener()) listener->fingers_.clear();
  stopAllActions();
  unscheduleAll();
  for (const auto& child : children_) child->leaveStage();
}

void Node::setPaused(bool paused) {
  paused_ = paused;
  for (const auto& child : children_) child->setPaused(paused);
}

Affine Node::toParent() const {
  Affine transform = Affine::scaleAndTurn(scale_, rotation_);
  // The anchor stays put while the node scales about it: size 100 by 50, middle anchor, scale 2
  // and position (200, 200) give pivot (50, 25), scaled (100, 50), and an origin of (100, 150).
  // Placed by its corner, the same node starts at (150, 175).
  const Vec2 pivot = size_.at(anchor_);
  // The bracket is exactly zero for a layer that is neither scaled nor turned, so its box starts at its position.
  const Vec2 origin = position() + ((placedByCorner_ ? pivot : Vec2{}) - transform(pivot));
  transform.tx = origin.x;
  transform.ty = origin.y;
  return transform;
}

Affine Node::toScreen() const { return parent_ ? parent_->toScreen() * toParent() : toParent(); }

void Node::run(ActionPtr action, std::optional<int> tag) {
  context_.animator.run(*this, *this, std::move(action), tag);
}

void Node::stopAction(int tag) { context_.animator.stop(*this, tag); }

void Node::stopAllActions() { context_.animator.stop(*this); }

void Node::after(Seconds delay, std::function<void()> callback) {
  context_.scheduler.schedule(*this, std::nullopt, delay, Scheduler::Repeat::Once, std::move(callback));
}

void Node::unscheduleAll() { context_.scheduler.unscheduleAll(*this); }

void Node::draw(Painter& painter, const Affine& parentToScreen) const {
  if (!visible_) return;
  const Affine transform = parentToScreen * toParent();
  const auto drawSubtree = [&] {
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->draw(painter, transform);
    paint(painter, transform);
    for (; child != children_.end(); ++child) (*child)->draw(painter, transform);
  };
  if (clipsChildren_) {
    // The clip is the upright box round the node, even when it is turned, and covers its own
    // painting too.
    painter.within(transform.bounds(size_), drawSubtree);
  } else {
    drawSubtree();
  }
}

}  // namespace tessaly

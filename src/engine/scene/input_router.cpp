/*
 * Turns fingers, wheel turns and tilt readings into calls on listeners. The target list is rebuilt
 * for the event in hand by walking the node trees against the drawing order, so the first target
 * to accept is the topmost one. Contacts outlast the event: `track` updates a finger's record,
 * then `offer` seeks an owner when it begins and `followUp` brings later phases to that owner.
 * Touches left unclaimed go on as one batch to the all-at-once listeners.
 */
#include "engine/scene/input_router.h"

#include <algorithm>

namespace tessaly {
namespace {

bool isLast(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }

}  // namespace

void InputRouter::touch(Director& director, TouchPhase phase, std::span<const Finger> fingers) {
  collectAll(director);

  std::vector<Touch> unclaimed;
  for (const Finger& finger : fingers) {
    // A finger that comes down twice has lost its end on the way.
    if (phase == TouchPhase::Began) {
      // `followUp` needs the record the finger still has; the `track` below then starts it afresh,
      // with the claim withdrawn.
      if (const Contact* stale = track(TouchPhase::Cancelled, finger)) followUp(stale->touch, TouchPhase::Cancelled);
    }
    Contact* contact = track(phase, finger);
    if (!contact) continue;
    // Asked anew for each finger, since the handler of an earlier one may have called `replace`.
    if (director.isChanging()) {
      contact->claimed = true;  // By nobody: the new scene never hears of a finger that came down before it.
    } else if (phase == TouchPhase::Began) {
      offer(*contact);
    } else {
      followUp(contact->touch, phase);
    }
    if (!contact->claimed) unclaimed.push_back(contact->touch);
    // Only now, as `contact` refers into `contacts_`; `unclaimed` holds a copy.
    if (isLast(phase)) std::erase_if(contacts_, [&](const Contact& each) { return each.touch.id == finger.id; });
  }

  for (const Target& target : targets_) {
    if (unclaimed.empty() || director.isChanging()) break;
    if (target.listens(TouchMode::AllAtOnce)) target.listener->onTouches(phase, unclaimed);
  }
}

void InputRouter::wheel(Director& director, Vec2 at, Vec2 notches) {
  if (director.isChanging()) return;
  collectAll(director);
  for (const Target& target : targets_) {
    if (target.listens(TouchMode::OneByOne) && target.listener->onWheel(at, notches)) return;
  }
}

void InputRouter::cancelAll(Director& director) {
  // Copied first, because `touch` erases from `contacts_` as it goes.
  std::vector<Finger> fingers;
  for (const Contact& contact : contacts_) fingers.push_back({contact.touch.id, contact.touch.at});
  touch(director, TouchPhase::Cancelled, fingers);
}

void InputRouter::tilt(const Director& director, Vec2 reading) {
  if (!director.scene()) return;
  targets_.clear();
  collect(*director.scene());
  for (const Target& target : targets_) {
    if (target.listener->tiltEnabled_ && target.node->isRunning()) target.listener->onTilt(reading);
  }
}

bool InputRouter::takesSwipes(const Director& director) {
  if (!director.scene() || director.isChanging()) return false;
  targets_.clear();
  collect(*director.scene());
  const auto isLive = [](const Target& target) { return target.node->isRunning(); };
  const auto swipes = [&](const Target& target) {
    return isLive(target) && target.listener->takesSwipes() && target.listener->touchMode() != TouchMode::Off;
  };
  const auto tilts = [&](const Target& target) { return isLive(target) && target.listener->tiltEnabled_; };
  return std::ranges::any_of(targets_, swipes) && std::ranges::none_of(targets_, tilts);
}

void InputRouter::collectAll(Director& director) {
  targets_.clear();
  collect(director.overlay());
  if (director.scene()) collect(*director.scene());
}

void InputRouter::collect(Node& node) {
  const auto& children = node.children();
  auto child = children.rbegin();
  // Children at depth 0 or more are drawn over their parent, the rest behind it. With depths -1, 0
  // and 2 the order is 2, 0, the node itself, -1.
  for (; child != children.rend() && (*child)->z() >= 0; ++child) collect(**child);
  if (InputListener* listener = node.inputListener()) targets_.push_back({&node, listener});
  for (; child != children.rend(); ++child) collect(**child);
}

InputRouter::Contact* InputRouter::track(TouchPhase phase, const Finger& finger) {
  const auto found = std::ranges::find(contacts_, finger.id, [](const Contact& each) { return each.touch.id; });
  if (phase == TouchPhase::Began) {
    Contact& contact = found == contacts_.end() ? contacts_.emplace_back() : *found;
    contact = {{finger.id, finger.at, finger.at, finger.at}};
    return &contact;
  }
  if (found == contacts_.end()) return nullptr;
  // Before `at` is overwritten: a finger seen at x 10, 14 and 19 ends with start 10, previous 14
  // and at 19.
  found->touch.previous = found->touch.at;
  found->touch.at = finger.at;
  return &*found;
}

void InputRouter::offer(Contact& contact) {
  for (const Target& target : targets_) {
    if (target.listens(TouchMode::OneByOne) && target.listener->onTouchBegan(contact.touch)) {
      target.listener->fingers_.push_back(contact.touch.id);
      // Kept apart from the listener's own list, so that the finger stays out of the unclaimed
      // batch even once its owner has left the stage.
      contact.claimed = true;
      return;
    }
  }
}

void InputRouter::followUp(const Touch& touch, TouchPhase phase) {
  const auto owner = std::ranges::find_if(
      targets_, [&](const Target& target) { return std::ranges::count(target.listener->fingers_, touch.id) > 0; });
  if (owner == targets_.end()) return;
  InputListener& listener = *owner->listener;
  // Released before the handler runs, so `isHeld` no longer counts this finger there, and also for
  // an owner that is paused or switched off and hears nothing.
  if (isLast(phase)) std::erase(listener.fingers_, touch.id);
  if (!owner->listens(TouchMode::OneByOne)) return;
  switch (phase) {
    case TouchPhase::Moved: return listener.onTouchMoved(touch);
    case TouchPhase::Ended: return listener.onTouchEnded(touch);
    case TouchPhase::Cancelled: return listener.onTouchCancelled(touch);
    case TouchPhase::Began: return;
  }
}

}  // namespace tessaly

#pragma once

#include <span>
#include <vector>

#include "engine/core/geometry.h"

namespace tessaly {

/// One finger of an event, as the platform reports it.
struct Finger {
  int id = 0;
  Vec2 at;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A finger and where it has been, on screen. `Node::toLocal` converts.
struct Touch {
  int id = 0;
  Vec2 start;
  Vec2 previous;
  Vec2 at;
};

enum class TouchMode { Off, OneByOne, AllAtOnce };

/// Mixed into a node that takes touches or tilt. Listeners are asked from the topmost drawn down.
class InputListener {
 public:
  virtual ~InputListener() = default;

  TouchMode touchMode() const { return mode_; }
  /// Works at once, also inside a handler, and does not concern the node's children.
  void setTouchMode(TouchMode mode) { mode_ = mode; }

  /// One by one. True claims the finger: nobody beneath hears of it, and its moves and its end come here.
  virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
  virtual void onTouchMoved(const Touch& /*touch*/) {}
  virtual void onTouchEnded(const Touch& /*touch*/) {}
  virtual void onTouchCancelled(const Touch& touch) { onTouchEnded(touch); }
  /// One by one too: a turn of a mouse wheel with the pointer `at` a place on screen, in notches, x to the right and y
  /// away from the player. True takes it, and nobody beneath hears of it. A wheel is no touch: only what scrolls, or
  /// takes every touch, takes one.
  virtual bool onWheel(Vec2 /*at*/, Vec2 /*notches*/) { return false; }
  /// A finger that it claimed is still down.
  bool isHeld() const { return !fingers_.empty(); }

  /// All at once: the touches of one event, in order, that nobody has claimed.
  virtual void onTouches(TouchPhase /*phase*/, std::span<const Touch> /*touches*/) {}

  void setTiltEnabled(bool enabled) { tiltEnabled_ = enabled; }
  /// The reading in g, every tick while tilt is enabled, changed or not.
  virtual void onTilt(Vec2 /*reading*/) {}

  /// Says that it reads swipes from its touches, so that a platform with keys for them may swipe by key as well.
  void setTakesSwipes(bool takes) { takesSwipes_ = takes; }
  bool takesSwipes() const { return takesSwipes_; }

 private:
  friend class InputRouter;
  friend class Node;

  TouchMode mode_ = TouchMode::Off;
  bool tiltEnabled_ = false;
  bool takesSwipes_ = false;
  std::vector<int> fingers_;  ///< Those it has claimed and that are still down.
};

}  // namespace tessaly

#pragma once

#include <span>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/input_listener.h"

namespace tessaly {

/// Brings touches and tilt to the nodes that listen for them.
class InputRouter {
 public:
  void touch(Director& director, TouchPhase phase, std::span<const Finger> fingers);
  /// Offers a turn of a mouse wheel to the listeners beneath the pointer until one takes it.
  void wheel(Director& director, Vec2 at, Vec2 notches);
  /// Cancels every finger that is down.
  void cancelAll(Director& director);
  void tilt(const Director& director, Vec2 reading);
  /// Some listener of the scene takes swipes with its touch on, and none takes tilt.
  bool takesSwipes(const Director& director);

 private:
  struct Target {
    Node* node;
    InputListener* listener;

    bool listens(TouchMode mode) const { return node->isRunning() && listener->touchMode() == mode; }
  };
  struct Contact {
    Touch touch;
    bool claimed = false;
  };

  /// The listeners of the overlay, then those of the scene, the topmost drawn first.
  void collectAll(Director& director);
  /// Appends the subtree's listeners, the topmost drawn first.
  void collect(Node& node);
  /// Brings the finger's record up to date. Null for a finger that is not down.
  Contact* track(TouchPhase phase, const Finger& finger);
  void offer(Contact& contact);
  void followUp(const Touch& touch, TouchPhase phase);

  std::vector<Contact> contacts_;
  std::vector<Target> targets_;  ///< Of the event in hand. Removed nodes stay valid until the tick ends.
};

}  // namespace tessaly

#pragma once

#include <functional>
#include <vector>

#include "engine/nodes/sprite.h"

namespace tessaly {

/// A cannon at the foot of the screen that turns toward each touch and fires at the top of the window, or two on the
/// ends of a bridge that turns as one. The bullets fly to a height counted from the screen's foot, in a time set by
/// their target's distance from its corner, so they stray from the barrel's line a little and fly faster to the left:
/// players know its aim as it is.
class Cannon {
 public:
  static constexpr int kDepth = 10;
  static constexpr int kBulletDepth = 9;

  struct Rules {
    Vec2 at{kWidth / 2, 170};  ///< The muzzle, or the middle of the bridge.
    float scale = 1;
    bool twin = false;
    float bulletSpeed = 1200;  ///< The divisor of a flight's time.
  };

  /// Bullets fly on `screen`, which calls `onLanded` for each at the end of its flight.
  Cannon(Node& screen, const Rules& rules, std::function<void(Sprite&)> onLanded);

  struct Shot {
    std::vector<Sprite*> bullets;
    bool flies = false;  ///< Only a touch above the muzzle sends its bullets off; a single cannon's stays there.
  };
  Shot fire(Vec2 toward);

  const Rules& rules() const { return rules_; }

 private:
  Sprite& addBullet(Vec2 at, float turn);
  void recoil();

  Node& screen_;
  Rules rules_;
  std::function<void(Sprite&)> onLanded_;
  Sprite* turner_ = nullptr;  ///< The base of the single cannon, or the bridge.
  std::vector<Sprite*> bases_;
  std::vector<Sprite*> barrels_;
};

}  // namespace tessaly

#pragma once

#include <string_view>

#include "engine/core/random.h"
#include "engine/nodes/sprite.h"

namespace tessaly {

inline constexpr std::string_view kSmallBallSheet = "Swings.plist";

/// One of the four big balls, which are shown much scaled down.
PictureName drawBall(Random& random);

/// One of the four small balls.
class SmallBall final : public Sprite {
 public:
  explicit SmallBall(Context& context) : SmallBall(context, context.random.getRandomNumber(0, 4)) {}

  /// Gives it an eye, if it has none yet, and puts that on one side.
  void look(bool toTheRight);
  /// Gives it a wing, beating until its actions are stopped.
  Node& addWing();

 private:
  SmallBall(Context& context, int kind);

  int kind_;
  Sprite* ballEye_ = nullptr;
};

}  // namespace tessaly

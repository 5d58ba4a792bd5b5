#pragma once

#include <string_view>

#include "engine/core/random.h"
#include "play/boards/velocity_sprite.h"

namespace tessaly {

inline constexpr std::string_view kSmallBallSheet = "Swings.plist";

/// One of the four big balls, which are shown much scaled down.
PictureName drawBall(Random& random);

/// One of the four small balls, which may fly by its velocity.
class SmallBall : public VelocitySprite {
 public:
  explicit SmallBall(Context& context) : SmallBall(context, context.random.getRandomNumber(0, 4)) {}
  /// `kind` is 0 to 3.
  SmallBall(Context& context, int kind);

  /// Gives it an eye, if it has none yet, and puts that on one side.
  void look(bool toTheRight);
  /// Gives it a wing, beating a frame each `frameTime` until its actions are stopped.
  Node& addWing(Seconds frameTime = 0.05s);
  int ballKind() const { return kind_; }

 private:
  int kind_;
  Sprite* ballEye_ = nullptr;
};

}  // namespace tessaly

#pragma once

#include <string_view>

#include "play/boards/velocity_sprite.h"

namespace tessaly {

inline constexpr std::string_view kSmallBallSheet = "Swings.plist";

/// One of the four small balls, drawn at random. It may fly by its velocity, where its owner steps it.
class SmallBall : public VelocitySprite {
 public:
  explicit SmallBall(Context& context);

  /// Which of the four it is.
  int skin() const { return kind_; }
  /// Gives it an eye, if it has none yet, and puts that on one side.
  void look(bool toTheRight);
  /// Gives it a wing, beating a frame each `frameTime` until its actions are stopped.
  Node& addWing(Seconds frameTime = 0.05s);

 private:
  SmallBall(Context& context, int kind);

  int kind_;
  Sprite* ballEye_ = nullptr;
};

}  // namespace tessaly

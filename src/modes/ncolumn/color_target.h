#pragma once

#include <array>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"

namespace tessaly {

/// TrueColor's five colours. A tile's tag is its index here.
inline constexpr std::array kTrueColors{Rgb{255, 41, 77}, Rgb{255, 112, 0}, Rgb{0, 203, 31}, Rgb{0, 139, 235},
                                        Rgb{212, 10, 236}};

/// Shows a colour that is to be tapped: first large in the middle of the screen, then in its upper corner.
class ColorTarget final : public Node {
 public:
  enum class Corner { Right, Left };

  ColorTarget(Context& context, int colour, Corner corner, Vec2 debut);

  int colour() const { return colour_; }

  void certainColorAni();
  void flyHome();
  void change(int colour);
  /// Shows the last three seconds before a change.
  void showCountdown(int seconds);

 private:
  int colour_;
  Vec2 home_;
  Sprite* indicator_;
  Label* countdownLabel_;
};

}  // namespace tessaly

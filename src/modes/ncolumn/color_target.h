#pragma once

#include <array>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"

namespace tessaly {

/// TrueColor's five colours. A tile's tag is its index here.
inline constexpr std::array kTrueColors{Rgb{255, 41, 77}, Rgb{255, 112, 0}, Rgb{0, 203, 31}, Rgb{0, 139, 235},
                                        Rgb{212, 10, 236}};

/// Shows a colour that is to be tapped: first large in the middle of the screen, then in its upper corner. Its strip,
/// its colour, its bursts and its countdown lie on the screen itself, each at its own depth, so that the score and
/// the other target's pieces fall between them in the order in which each was laid.
class ColorTarget {
 public:
  enum class Corner { Right, Left };

  /// Lays the strip in its corner.
  ColorTarget(Node& screen, int colour, Corner corner);
  /// Lays the colour, out of sight, at `debut`, and then the countdown in the corner.
  void addIndicator(Vec2 debut);

  int colour() const { return colour_; }

  void certainColorAni();
  /// Stars burst where the colour is.
  void certainColorParticle();
  void flyHome();
  void change(int colour);
  /// Shows the last three seconds before a change.
  void showCountdown(int seconds);

 private:
  Node* screen_;
  int colour_;
  Vec2 home_;
  Sprite* indicator_ = nullptr;
  Label* countdownLabel_ = nullptr;
};

}  // namespace tessaly

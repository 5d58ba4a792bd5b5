// The families of modes that share a tile, and the buttons that choose among them.
#pragma once

#include <span>
#include <string_view>

#include "services/navigation.h"

namespace tessaly {

enum class FamilyId {
  Classic,
  Flappy,
  Timed,
  UpDown,
  Frozen,
  Jumping,
  Amazing,
  Fire,
  Turning,
  Double,
  Sweep,
  CatchMe,
  Surprise,
  Swing,
  Shake,
  TrueColor,
  Doodle,
  BigJump,
  Stick,
  Moving,
  Extrude,
  Half,
  Game2048,
  Endless,
  Radical,
  Survival,
};

struct Family {
  FamilyId id;
  std::string_view icons;       ///< Button 2 of "fire" shows "fire_2.png".
  std::span<const Vec2> slots;  ///< Where each button flies to, from the middle of the tile.
  bool iconsHaveWords = true;   ///< Those that show only a number serve both languages.
  float restingScale = 1;
  float closingScale = 1.2f;  ///< The buttons swell to this before they shrink back into the tile.
};

struct SubModeButton {
  FamilyId family;
  Destination opens;
};

const Family& familyOf(FamilyId id);
/// One for each of the family's slots, in their order.
std::span<const SubModeButton> buttonsOf(FamilyId id);

}  // namespace tessaly

// The colours that the player can choose for the tiles.
#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/core/random.h"

namespace tessaly {

class Settings;

/// As stored under `kColorModeKey`. It says what the number under `kColorNumKey` means.
enum class ColorMode : int { Fixed = 1, Family = 2 };
inline constexpr std::string_view kColorModeKey = "tilesColorMode";
inline constexpr std::string_view kColorNumKey = "tilesColorNum";

inline constexpr int kFirstFixedColorNum = 100;
inline constexpr int kDefaultColorNum = 175;  ///< Dark grey; follows the last fixed colour.
inline constexpr int kRandomColorNum = 999;   ///< A fixed colour drawn anew on every screen.
inline constexpr int kColorFamilies = 12;

struct ColorChoice {
  ColorMode mode;
  int number;

  friend constexpr bool operator==(ColorChoice, ColorChoice) = default;
};

ColorChoice storedColorChoice(const Settings& settings);
void storeColorChoice(Settings& settings, ColorChoice choice);

/// The default grey for any number that names no colour.
Rgb fixedTileColor(int number);
/// One of the fixed colours or the default.
int drawFixedColorNum(Random& random);
/// One of the family's five shades; of the last family for any number that names none.
Rgb drawFamilyShade(Random& random, int family);

}  // namespace tessaly

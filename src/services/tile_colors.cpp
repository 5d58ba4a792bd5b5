/*
 * Keeps the player's choice of tile colour and turns it into a colour. A choice is a mode and a
 * number: in Fixed mode the number goes to `fixedTileColor`, in Family mode it is a family for
 * `drawFamilyShade`. Neither lookup fails on an unknown number, since each has a fallback.
 */
#include "services/tile_colors.h"

#include <array>

#include "engine/core/settings.h"

namespace tessaly {
namespace {

// clang-format off
constexpr std::array<Rgb, kDefaultColorNum - kFirstFixedColorNum> kFixedColors{{
    {220, 20, 60}, {219, 112, 147}, {255, 105, 180}, {255, 20, 147}, {199, 21, 133},      // 100
    {218, 112, 214}, {221, 160, 221}, {238, 130, 238}, {255, 0, 225}, {139, 0, 139},      // 105
    {186, 85, 211}, {148, 0, 211}, {75, 0, 130}, {138, 43, 226}, {123, 104, 238},         // 110
    {106, 90, 205}, {72, 61, 139}, {0, 0, 255}, {0, 0, 205}, {25, 25, 112},               // 115
    {0, 0, 139}, {65, 105, 225}, {100, 149, 237}, {176, 196, 222}, {119, 136, 153},       // 120
    {30, 144, 255}, {70, 130, 180}, {135, 206, 235}, {0, 191, 255}, {176, 224, 230},      // 125
    {95, 158, 160}, {0, 255, 255}, {0, 206, 209}, {47, 79, 79}, {0, 139, 139},            // 130
    {0, 128, 128}, {102, 205, 170}, {0, 255, 127}, {60, 179, 113}, {46, 139, 87},         // 135
    {144, 238, 144}, {50, 205, 50}, {0, 255, 0}, {34, 139, 34}, {0, 100, 0},              // 140
    {127, 255, 0}, {173, 255, 47}, {154, 205, 50}, {107, 142, 35}, {255, 255, 0},         // 145
    {189, 183, 107}, {240, 230, 140}, {255, 215, 0}, {218, 165, 32}, {184, 134, 11},      // 150
    {255, 228, 181}, {255, 165, 0}, {255, 222, 173}, {210, 180, 140}, {222, 184, 135},    // 155
    {255, 140, 0}, {205, 133, 63}, {244, 164, 96}, {210, 105, 30}, {139, 69, 19},         // 160
    {255, 160, 122}, {255, 127, 80}, {255, 69, 0}, {255, 99, 71}, {250, 128, 144},        // 165
    {188, 143, 143}, {205, 92, 92}, {255, 0, 0}, {165, 42, 42}, {139, 0, 0},              // 170
}};

// A family's number is its position here and is what gets stored, so reordering the rows would
// change the colours of players who have already chosen. The same holds for the fixed colours
// above.
constexpr std::array<std::array<Rgb, 5>, kColorFamilies> kFamilies{{
    {{{246, 0, 255}, {0, 174, 255}, {0, 255, 0}, {255, 156, 0}, {255, 0, 0}}},
    {{{244, 80, 173}, {233, 62, 23}, {235, 98, 56}, {172, 38, 62}, {226, 4, 27}}},
    {{{115, 41, 8}, {189, 115, 0}, {255, 153, 0}, {255, 189, 25}, {239, 214, 0}}},
    {{{76, 148, 74}, {43, 188, 47}, {68, 200, 142}, {191, 235, 220}, {67, 205, 179}}},
    {{{0, 74, 123}, {8, 99, 181}, {8, 156, 239}, {107, 222, 255}, {178, 242, 255}}},
    {{{106, 120, 193}, {86, 51, 117}, {163, 138, 196}, {165, 58, 188}, {141, 57, 106}}},
    {{{89, 91, 178}, {135, 162, 249}, {195, 199, 211}, {240, 222, 140}, {238, 214, 20}}},
    {{{131, 221, 219}, {233, 255, 168}, {221, 116, 95}, {202, 205, 102}, {254, 196, 218}}},
    {{{177, 221, 224}, {247, 230, 212}, {255, 187, 150}, {208, 92, 131}, {200, 215, 222}}},
    {{{54, 34, 33}, {211, 186, 172}, {241, 92, 59}, {238, 51, 36}, {255, 219, 159}}},
    {{{253, 241, 193}, {250, 206, 195}, {240, 168, 216}, {113, 80, 87}, {234, 100, 169}}},
    {{{168, 187, 90}, {162, 169, 44}, {121, 93, 0}, {209, 136, 25}, {204, 119, 0}}},
}};
// clang-format on

constexpr Rgb kDefaultGrey{30, 30, 30};

}  // namespace

// With nothing stored this gives Fixed and 0, which `fixedTileColor` shows as the default grey.
// The stored mode is cast unchecked, so it may match no enumerator.
ColorChoice storedColorChoice(const Settings& settings) {
  return {static_cast<ColorMode>(settings.get(kColorModeKey, static_cast<int>(ColorMode::Fixed))),
          settings.get(kColorNumKey, 0)};
}

// Mode and number belong together and are written together: 3 is the fourth family in Family mode,
// but the grey in Fixed mode.
void storeColorChoice(Settings& settings, ColorChoice choice) {
  settings.set(kColorModeKey, static_cast<int>(choice.mode));
  settings.set(kColorNumKey, choice.number);
}

Rgb fixedTileColor(int number) {
  // `kRandomColorNum` ends up here as well, so a caller that wants a random colour must first
  // replace it with a number from `drawFixedColorNum`.
  if (number < kFirstFixedColorNum || number >= kDefaultColorNum) return kDefaultGrey;
  // Number 100 is entry 0 and number 174 is entry 74, the last.
  return kFixedColors[static_cast<std::size_t>(number - kFirstFixedColorNum)];
}

// The upper argument lies one past `kDefaultColorNum` so that 175, the grey, can come up too.
int drawFixedColorNum(Random& random) { return random.getRandomNumber(kFirstFixedColorNum, kDefaultColorNum + 1); }

Rgb drawFamilyShade(Random& random, int family) {
  const bool known = family >= 0 && family < kColorFamilies;
  // Families count from 0, so 11 is the last, and 12 or -1 draws from that one as well.
  return random.pick(known ? kFamilies[static_cast<std::size_t>(family)] : kFamilies.back());
}

}  // namespace tessaly

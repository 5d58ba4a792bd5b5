/*
 * Holds two constant tables for the menus that pop out of the mode tiles: how each family's
 * buttons are laid out and scaled, and where each button leads. A row's place within its family
 * ties them together: the nth button flies to the nth slot and shows the nth picture. `rowsOf`
 * cuts a family's rows out of the button table by binary search, so that table has to stay sorted;
 * static assertions check this and the slot counts. Callers get references into the tables, which
 * live as long as the program.
 */
#include "menu/families.h"

#include <algorithm>
#include <array>

#include "menu/menu_style.h"

namespace tessaly {
namespace {

using enum FamilyId;

// Turns offsets counted in tiles into window units. The parameter is a reference to an array so
// that N follows from the braces at the call. As a tile is a quarter of the window wide, an offset
// of {2, 0} becomes half a window to the right.
template <std::size_t N>
constexpr std::array<Vec2, N> inTiles(const Vec2 (&offsets)[N]) {
  std::array<Vec2, N> slots;
  std::ranges::transform(offsets, slots.begin(), [](Vec2 offset) { return kMenuTile.at(offset); });
  return slots;
}

// A family fans out towards the inside of its page.
constexpr auto kTwoBelow = inTiles({{-0.5f, -1.1f}, {0.5f, -1.1f}});
// Y grows upwards, so a positive second number lies above the tile.
constexpr auto kTwoAbove = inTiles({{-0.5f, 1.2f}, {0.5f, 1.2f}});
constexpr auto kTwoCloseAbove = inTiles({{-0.45f, 1.2f}, {0.45f, 1.2f}});
// The pairs and arcs at the side run from top to bottom, so the first button is the uppermost.
constexpr auto kTwoRight = inTiles({{1.1f, 0.55f}, {1.1f, -0.55f}});
constexpr auto kTwoLeft = inTiles({{-1.1f, 0.55f}, {-1.1f, -0.55f}});
// The middle button hangs 0.4 of a tile lower than its neighbours, which bends the row into an
// arc.
constexpr auto kThreeBelow = inTiles({{-0.94f, -0.9f}, {0, -1.3f}, {0.94f, -0.9f}});
constexpr auto kThreeRight = inTiles({{0.9f, 1}, {1.3f, 0}, {0.9f, -1}});
constexpr auto kThreeLeft = inTiles({{-0.9f, 1}, {-1.3f, 0}, {-0.9f, -1}});
constexpr auto kFourRight = inTiles({{0.8f, 1.5f}, {1.3f, 0.55f}, {1.3f, -0.55f}, {0.8f, -1.5f}});
constexpr auto kFourLeft = inTiles({{-0.8f, 1.5f}, {-1.3f, 0.55f}, {-1.3f, -0.55f}, {-0.8f, -1.5f}});
// A quarter turn, from two tiles beside the middle of the tile to two tiles below it. The
// left-hand twin mirrors x but keeps the order, so its first button is also the one at the side.
constexpr auto kFourBelowRight = inTiles({{2, 0}, {1.6f, -0.9f}, {0.9f, -1.6f}, {0, -2}});
constexpr auto kFourBelowLeft = inTiles({{-2, 0}, {-1.6f, -0.9f}, {-0.9f, -1.6f}, {0, -2}});
constexpr auto kFiveRight = inTiles({{0.5f, 1.85f}, {1.1f, 1}, {1.3f, 0}, {1.1f, -1}, {0.5f, -1.85f}});
// This arc spans the whole height of the window, so it is measured in units.
constexpr auto kNineRight = std::to_array<Vec2>({{160, 504},
                                                 {240, 391.86f},
                                                 {292, 264.6f},
                                                 {320, 132.3f},
                                                 {328, 0},
                                                 {320, -132.3f},
                                                 {292, -264.6f},
                                                 {240, -391.86f},
                                                 {160, -504}});

// Fields left out keep the defaults of `Family`: pictures with words, a resting scale of 1 and a
// closing scale of 1.2. Each `FamilyId` needs a row, because `familyOf` uses the result of its
// search unchecked; the order of the rows does not matter to it.
constexpr auto kFamilies = std::to_array<Family>({
    {.id = Classic, .icons = "classic", .slots = kFourBelowRight, .iconsHaveWords = false},
    {Flappy, "flappy", kFourBelowRight},
    {.id = Timed, .icons = "timed", .slots = kFourBelowLeft, .iconsHaveWords = false},
    {UpDown, "upDown", kTwoRight},
    {Frozen, "frozen", kTwoRight},
    {Jumping, "jumping", kFourLeft},
    {.id = Amazing, .icons = "amazing", .slots = kNineRight, .restingScale = 0.95f, .closingScale = 1.1f},
    {Fire, "fire", kFiveRight},
    {Turning, "Turning", kThreeRight},
    {Double, "double", kTwoCloseAbove},
    {Sweep, "sweep", kTwoAbove},
    {CatchMe, "catchMe", kTwoBelow},
    {Surprise, "surprise", kTwoBelow},
    {Swing, "swing", kTwoRight},
    {Shake, "shake", kThreeBelow},
    {TrueColor, "truecolor", kFourBelowLeft},
    {Doodle, "doodle", kFourRight},
    {BigJump, "bigJump", kThreeLeft},
    {Stick, "stick", kFourLeft},
    {Moving, "moving", kTwoLeft},
    {Extrude, "extrude", kTwoRight},
    {Half, "half", kFourLeft},
    {Game2048, "s2048", kTwoAbove},
    {Endless, "endless", kTwoBelow},
    {Radical, "radical", kTwoRight},
    {Survival, "survival", kThreeLeft},
});

// Within a family the order of rows decides slot and picture. The number in a destination plays no
// part in that: Amazing's first row carries 2 but its picture is "amazing_1". Screens are written
// with `ScreenId::` because bare names such as Classic already mean families here.
constexpr auto kButtons = std::to_array<SubModeButton>({
    {Classic, {ScreenId::Classic, {"modeNumClassic", 1}}},
    {Classic, {ScreenId::Classic, {"modeNumClassic", 2}}},
    {Classic, {ScreenId::Classic, {"modeNumClassic", 3}}},
    {Classic, {ScreenId::Classic, {"modeNumClassic", 4}}},
    {Flappy, {ScreenId::FlappyNormal}},
    {Flappy, {ScreenId::FlappyAlive}},
    {Flappy, {ScreenId::FlappyHidden}},
    {Flappy, {ScreenId::FlappyShift}},
    {Timed, {ScreenId::Timed, {"modeNumTimed", 1}}},
    {Timed, {ScreenId::Timed, {"modeNumTimed", 2}}},
    {Timed, {ScreenId::Timed, {"modeNumTimed", 3}}},
    {Timed, {ScreenId::Timed, {"modeNumTimed", 4}}},
    {UpDown, {ScreenId::UpDownNormal}},
    {UpDown, {ScreenId::UpDownDisco}},
    {Frozen, {ScreenId::FrozenIce, {"modeNumFrozen", 2}, kFromTop}},
    {Frozen, {ScreenId::FrozenFreezing, {}, kFromTop}},
    {Jumping, {ScreenId::JumpingSingle}},
    {Jumping, {ScreenId::JumpingDouble}},
    {Jumping, {ScreenId::JumpingTriple}},
    {Jumping, {ScreenId::JumpingQuadruple}},
    {Amazing, {ScreenId::Amazing, {"modeNumAmazing", 2}}},
    {Amazing, {ScreenId::Amazing, {"modeNumAmazing", 3}}},
    {Amazing, {ScreenId::Amazing, {"modeNumAmazing", 4}}},
    {Amazing, {ScreenId::Amazing, {"modeNumAmazing", 5}}},
    {Amazing, {ScreenId::Amazing, {"modeNumAmazing", 6}}},
    {Amazing, {ScreenId::Amazing, {"modeNumAmazing", 7}}},
    {Amazing, {ScreenId::Amazing, {"modeNumAmazing", 8}}},
    {Amazing, {ScreenId::Amazing, {"modeNumAmazing", 9}}},
    {Amazing, {ScreenId::Amazing, {"modeNumAmazing", 10}}},
    {Fire, {ScreenId::FireBomb}},
    {Fire, {ScreenId::FireMarksman}},
    {Fire, {ScreenId::FireFree}},
    {Fire, {ScreenId::FireRepeater}},
    {Fire, {ScreenId::FireMoving}},
    {Turning, {ScreenId::TurningNormal}},
    {Turning, {ScreenId::TurningFaster}},
    {Turning, {ScreenId::TurningInferno}},
    {Double, {ScreenId::DoubleClassic}},
    {Double, {ScreenId::DoubleTwins}},
    {Sweep, {ScreenId::SweepSame}},
    {Sweep, {ScreenId::SweepMirror}},
    {CatchMe, {ScreenId::CatchMeSingle}},
    {CatchMe, {ScreenId::CatchMeDouble}},
    {Surprise, {ScreenId::SurpriseNormal}},
    {Surprise, {ScreenId::SurpriseBomb}},
    {Swing, {ScreenId::Swing, {"modeNumSwing", 1}, kFromTop}},
    {Swing, {ScreenId::Swing, {"modeNumSwing", 2}, kFromTop}},
    {Shake, {ScreenId::Shake, {"modeNumShake", 1}}},
    {Shake, {ScreenId::Shake, {"modeNumShake", 2}}},
    {Shake, {ScreenId::Shake, {"modeNumShake", 3}}},
    {TrueColor, {ScreenId::TrueColor, {"modeNumTrueColor", 1}}},
    {TrueColor, {ScreenId::TrueColor, {"modeNumTrueColor", 2}}},
    {TrueColor, {ScreenId::TrueColor, {"modeNumTrueColor", 3}}},
    {TrueColor, {ScreenId::TrueColor, {"modeNumTrueColor", 4}}},
    {Doodle, {ScreenId::Doodle, {"modeNumDoodle", 1}}},
    {Doodle, {ScreenId::Doodle, {"modeNumDoodle", 2}}},
    {Doodle, {ScreenId::Doodle, {"modeNumDoodle", 3}}},
    {Doodle, {ScreenId::Doodle, {"modeNumDoodle", 4}}},
    {BigJump, {ScreenId::BigJump, {"modeNumBigJump", 1}}},
    {BigJump, {ScreenId::BigJump, {"modeNumBigJump", 2}}},
    {BigJump, {ScreenId::BigJump, {"modeNumBigJump", 3}}},
    {Stick, {ScreenId::Stick, {"modeNumStick", 1}}},
    {Stick, {ScreenId::Stick, {"modeNumStick", 2}}},
    {Stick, {ScreenId::Stick, {"modeNumStick", 3}}},
    {Stick, {ScreenId::Stick, {"modeNumStick", 4}}},
    {Moving, {ScreenId::Moving, {"modeNumMoving", 4}}},
    {Moving, {ScreenId::Moving, {"modeNumMoving", 7}}},
    {Extrude, {ScreenId::Extrude, {"modeNumExtrude", 4}}},
    {Extrude, {ScreenId::Extrude, {"modeNumExtrude", 6}}},
    {Half, {ScreenId::Half, {"modeNumHalf", 1}}},
    {Half, {ScreenId::Half, {"modeNumHalf", 2}}},
    {Half, {ScreenId::Half, {"modeNumHalf", 3}}},
    {Half, {ScreenId::Half, {"modeNumHalf", 4}}},
    {Game2048, {ScreenId::Classic2048}},
    {Game2048, {ScreenId::Timed2048}},
    {Endless, {ScreenId::EndlessClassic}},
    {Endless, {ScreenId::EndlessArcade}},
    {Radical, {ScreenId::Radical, {"modeNumRadical", 1}}},
    {Radical, {ScreenId::Radical, {"modeNumRadical", 2}}},
    {Survival, {ScreenId::Survival, {"modeNumSurvival", 1}}},
    {Survival, {ScreenId::Survival, {"modeNumSurvival", 2}}},
    {Survival, {ScreenId::Survival, {"modeNumSurvival", 3}}},
});

// For Timed the bounds are rows 8 and 12, counted from 0, which gives its four buttons. A family
// without rows yields an empty span.
constexpr std::span<const SubModeButton> rowsOf(FamilyId id) {
  return {std::ranges::lower_bound(kButtons, id, {}, &SubModeButton::family),
          std::ranges::upper_bound(kButtons, id, {}, &SubModeButton::family)};
}

// Binary search needs sorted rows, so this stands before the assertion that calls `rowsOf`. It
// compares families only: two rows swapped within one family still pass, but trade slots and
// pictures.
static_assert(std::ranges::is_sorted(kButtons, {}, &SubModeButton::family),
              "keep the buttons in the order of FamilyId");
// `FamilyMenu::open` takes one slot per button without a range check, so a missing slot would make
// it read past the end. Amazing, for example, has nine rows and the nine slots of `kNineRight`.
static_assert(std::ranges::all_of(kFamilies,
                                  [](const Family& each) { return rowsOf(each.id).size() == each.slots.size(); }),
              "a family needs one slot for each of its buttons");

}  // namespace

const Family& familyOf(FamilyId id) { return *std::ranges::find(kFamilies, id, &Family::id); }

// The span points into `kButtons` itself, so a tap handler may keep a reference to one of its
// rows.
std::span<const SubModeButton> buttonsOf(FamilyId id) { return rowsOf(id); }

}  // namespace tessaly

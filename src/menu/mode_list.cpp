/*
 * Shows a table of modes as one sideways row of tiles, with a tap opening the tile's destination.
 * The table is the single source: its size gives the list its cell count, fillCell draws from it
 * by index, and the tap handler looks up the destination by the same index. The layer places its
 * parts in strip coordinates and then shifts itself so that the chosen page falls in the window.
 */
#include "menu/mode_list.h"

#include <array>

#include "engine/nodes/label.h"
#include "engine/nodes/list_view.h"
#include "menu/menu_strip.h"
#include "menu/menu_style.h"
#include "services/house_style.h"

namespace tessaly {
namespace {

using enum ScreenId;

enum class Band { None, Red };

struct Entry {
  std::string_view label;
  Destination opens;
  Band band = Band::None;
};

constexpr Transition kFade{Transition::Style::FadeThroughBlack, 0.3s};

// The label is just what the tile shows, while the pair beside the screen carries the number that
// is handed on. The two need not agree: "Hardcore2" passes 7 and "Mask" passes 4. The position in
// the table decides the tile's place, colours and printed index.
constexpr auto kEntries = std::to_array<Entry>({
    {"Flashbang", {Flashbang, {"modeNumFlashbang", 1}}, Band::Red},
    {"Ground1", {Ground, {"modeNumGround", 1}}, Band::Red},
    {"Ground3", {Ground, {"modeNumGround", 3}}},
    {"Ground4", {Ground, {"modeNumGround", 4}, kFade}},
    {"Hardcore2", {Hardcore, {"modeNumHardcore", 7}}},
    {"Wheel", {Wheel, {"modeNumWheel", 1}}},
    {"DashUp1", {DashUp, {"modeNumDashUp", 1}}, Band::Red},
    {"DashUp2", {DashUp, {"modeNumDashUp", 2}}, Band::Red},
    {"DashUp3", {DashUp, {"modeNumDashUp", 3}}},
    {"Dodge1", {Dodge, {"modeNumDodge", 1}}},
    {"Dodge2", {Dodge, {"modeNumDodge", 2}}},
    {"Dodge3", {Dodge, {"modeNumDodge", 3}}},
    {"Dodge4", {Dodge, {"modeNumDodge", 4}}},
    {"Rotate1", {Rotate, {"modeNumMode63", 1}}},
    {"Rotate2", {Rotate, {"modeNumMode63", 2}}},
    {"Rotate3", {Rotate, {"modeNumMode63", 3}}},
    {"Rotate4", {Rotate, {"modeNumMode63", 4}}},
    {"Rotate5", {Rotate, {"modeNumMode63", 5}}},
    {"FuritCut1", {FruitCut, {"modeNumMode64", 1}}},
    {"FuritCut2", {FruitCut, {"modeNumMode64", 2}}},
    {"FuritCut3", {FruitCut, {"modeNumMode64", 3}}},
    {"Surfer1", {Surfer, {"modeNumMode65", 1}}},
    {"Surfer2", {SurferVersus, {"modeNumMode65B", 1}}},
    {"DodgeRing", {Ring, {"modeNumMode66", 1}}},
    {"Narrow", {Narrow, {"modeNumMode67", 1}}},
    {"Order", {Order, {"modeNumMode68", 1}}},
    {"Memory", {Memory, {"modeNumMode69", 1}}},
    {"Eagle", {Eagle, {"modeNumMode70", 1}}},
    {"Creeps1", {Pass, {"modeNumMode73", 1}}},
    {"Creeps2", {Pass, {"modeNumMode73", 2}}},
    {"Creeps3", {Pass, {"modeNumMode73", 3}}},
    {"TMove1", {Tmove, {"modeNumMode71", 1}}},
    {"TMove2", {Tmove, {"modeNumMode71", 2}}},
    {"Mask", {Mask, {"modeNumMode74", 4}}},
});

// The index is not checked here. It has to lie between 0 and the table size less one, which holds
// for cells numbered by the list's count.
const Entry& entryAt(int index) { return kEntries[static_cast<std::size_t>(index)]; }

void fillCell(Node& cell, int index) {
  // Tiles alternate so that neighbours stand apart: index 0 is white with black ink, index 1 black
  // with white ink.
  const bool isLight = index % 2 == 0;
  const Rgb ink = isLight ? kBlack : kWhite;
  Node& background = cell.add<ColorLayer>({.z = 1}, isLight ? kWhite : kBlack, kMenuTile);
  if (entryAt(index).band == Band::Red) {
    // The band starts two thirds of the way up and is one third high, so it fills the top of the
    // tile exactly.
    background.add<ColorLayer>({.at = kMenuTile.at({0, 2.0f / 3}), .z = 1}, kRed,
                               Size{kMenuTileWidth, kMenuTileHeight / 3});
  }
  cell.add<Label>({.at = kMenuTile.center(), .z = 2, .color = ink}, entryAt(index).label, arialBold(30));
  // Used both as the place on the tile and as the label's anchor, so the number stands on the
  // middle of the bottom edge whatever its height.
  constexpr Vec2 kFoot{0.5f, 0};
  cell.add<Label>({.at = kMenuTile.at(kFoot), .z = 4, .anchor = kFoot, .color = ink}, std::to_string(index),
                  Font{"Helvetica", 30});
}

}  // namespace

void TableViewModes::Wbody() {
  // The row is laid out for the free space on the menu's last page. On its own, it shows that page of the strip.
  constexpr StripPage kPage = StripPage::Modes3;
  // Cancels the page's offset: a piece placed at the page's left edge, x on the strip, ends up at
  // x - x = 0.
  setX(-onPage(kPage).x);
  add<ColorLayer>({.at = onPage(kPage), .z = -2}, kMenuGrey);

  auto& musicManage = add<MusicManage>({.z = MusicManage::kDepth, .visible = false});
  // The list keeps this handler after Wbody has returned. The captured reference names the sound
  // node, not a local variable, so it remains usable for as long as that node exists.
  const auto start = [this, &musicManage](int index) {
    musicManage.buttonSound();
    go(context(), entryAt(index).opens);
  };
  auto& modeListView = add<ListView>(
      {.at = onPage(kPage, {0, kMenuTileHeight})}, ListView::Direction::Horizontal, Size{kWidth, kMenuTileHeight},
      ListView::Cells{.count = kEntries.size(), .size = kMenuTile, .fill = fillCell, .onTap = start});
  modeListView.scrollTo(modeListView.minOffset(), 0.8s);
}

}  // namespace tessaly

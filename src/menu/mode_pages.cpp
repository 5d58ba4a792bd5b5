/*
 * Turns the catalogue of modes into tiles on the strip. For each entry, addModePages works out a
 * cell from the running index, lays a coloured tile there, dresses it and adds the name and
 * badges. It then registers the touch: an entry with a family gets a sub-menu to open, while one
 * with a destination starts at once. Page and place follow from the index alone, so the order of
 * the catalogue is the layout.
 */
#include "menu/mode_pages.h"

#include <fmt/core.h>

#include <array>

#include "engine/core/random.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "menu/family_menu.h"
#include "menu/menu_style.h"
#include "menu/mode_tiles.h"
#include "menu/navigation_rows.h"
#include "services/house_style.h"

namespace tessaly {
namespace {

constexpr auto kAccentColors = std::to_array<Rgb>({{0, 203, 31}, {0, 187, 164}, {255, 41, 77}, {255, 112, 0}});
/// Fits a picture drawn 160 by 162 to the grid.
constexpr Scale kFitToTile{kMenuTileWidth / 160, kMenuTileHeight / 162};
constexpr float kBadgeScale = 0.6f;

struct Cell {
  StripPage page;
  Rect box;  ///< On the strip.
};

// Fills each page from the top left, row by row. With four columns and six rows, index 29 is the
// sixth tile of the second page: column 29 % 4 = 1, and row 6 - 29 % 24 / 4 = 5 from the bottom.
// The result never reaches row 0, which leaves the foot of the page to the navigation row.
constexpr Cell cellOf(int index) {
  constexpr int kPerPage = kTileColumns * kTileRows;
  const StripPage page = StripPage::Modes1 + index / kPerPage;
  const auto column = static_cast<float>(index % kTileColumns);
  const auto rowFromBottom = static_cast<float>(kTileRows - index % kPerPage / kTileColumns);
  return {page, {onPage(page, kMenuTile.at({column, rowFromBottom})), kMenuTile}};
}

/// Returns the topmost piece of the face.
Node& dressTile(MenuStrip& strip, const Cell& cell, Node& tile, const TileFace& face) {
  const Vec2 at = cell.box.center();
  switch (face.style) {
    case TileFace::Style::Pictured:
      return strip.add<Sprite>({.at = at, .z = 2, .scale = kFitToTile}, menuFrame(face.picture));
    case TileFace::Style::Tinted:
      // At half the usual scale, a picture drawn 320 by 324 covers the tile.
      return strip.add<Sprite>(
          {.at = at, .z = 2, .scale = Scale{kFitToTile.x / 2, kFitToTile.y / 2}, .color = face.tint},
          "tileBgBasic.png");
    case TileFace::Style::Accent: {
      // Painted once now, so that the tile has its colour before the first turn to its page, and
      // again on later turns.
      const auto paint = [&tile] { tile.setColor(tile.random().pick(kAccentColors)); };
      paint();
      strip.whenTurnedTo(cell.page, paint);
      break;
    }
    case TileFace::Style::Plain: break;
  }
  // Plain and accent tiles have no sprite on top, so the coloured tile itself is the topmost
  // piece.
  return tile;
}

Label& addName(MenuStrip& strip, const Cell& cell, const ModeTile& mode) {
  // Compares the texts, not the language. "2048S" reads the same in both, so it keeps the English
  // font and its own size of 38 even in Chinese.
  const bool isTranslated = strip.tr(mode.name) != mode.name.english;
  const Font font = isTranslated ? headline(strip.context(), 42) : arialBold(mode.fontSize);
  auto& label = strip.add<Label>({.at = cell.box.center(), .z = 5, .color = mode.face.isPlain() ? kBlack : kWhite},
                                 strip.tr(mode.name), font);
  label.run(namePulse());
  return label;
}

void addHotFlag(MenuStrip& strip, const Cell& cell) {
  strip.add<Sprite>(
      {.at = Vec2{cell.box.right(), cell.box.top()}, .z = 3, .anchor = anchor::kTopRight, .scale = kBadgeScale},
      menuFrame(localPicture(strip.context(), "flagHot")));
}

void addCountBadge(MenuStrip& strip, const Cell& cell, const TileFace& face, std::size_t subModes) {
  // The number of sub-modes is part of the picture's name: three give "littleNum_3b.png" on a
  // plain tile and "littleNum_3.png" on the others. A family of a new size needs its pictures too.
  strip.add<Sprite>({.at = Vec2{cell.box.right() - 18, cell.box.bottom() + 18}, .z = 3, .scale = kBadgeScale},
                    menuFrame(fmt::format("littleNum_{}{}.png", subModes, face.isPlain() ? "b" : "")));
}

void startMode(MenuStrip& strip, Destination destination) {
  strip.playMusic();
  go(strip.context(), destination);
}

}  // namespace

void addModePages(MenuStrip& strip) {
  addNavigationRows(strip);
  strip.add<Sprite>({.at = onPage(StripPage::Modes3, kMenuTile.at({2, 3})), .opacity = 120},
                    menuFrame("corvaneLogo.png"));
  // One shade serves all the family menus, so it is made once, before the loop.
  Node& childShade = FamilyMenu::addShade(strip);

  for (int index = 0; const ModeTile& mode : modeTiles()) {
    const Cell cell = cellOf(index++);
    Node& tile = strip.add<ColorLayer>({.at = cell.box.origin, .z = 1}, mode.face.color, kMenuTile);
    Node& square = dressTile(strip, cell, tile, mode.face);
    Node& label = addName(strip, cell, mode);
    if (mode.flag == TileFlag::Hot) addHotFlag(strip, cell);

    if (const auto* familyId = std::get_if<FamilyId>(&mode.opens)) {
      const Family& family = familyOf(*familyId);
      addCountBadge(strip, cell, mode.face, family.slots.size());
      auto& menu = strip.add<FamilyMenu>({.z = FamilyMenu::kDepth}, strip, family,
                                         FamilyMenu::Pieces{.square = square, .label = label, .shade = childShade});
      strip.whenTouched(cell.page, tile, [&menu] { menu.open(); });
    } else {
      // Capturing the entry by reference outlives the loop because it names an element of the
      // static catalogue, not a copy. In this branch the variant holds a destination, so std::get
      // cannot throw.
      strip.whenTouched(cell.page, tile, [&strip, &mode] { startMode(strip, std::get<Destination>(mode.opens)); });
    }
  }
}

}  // namespace tessaly

/*
 * Builds full-width rows for the pages that need them. The bar and its label are both added to the
 * strip, which is why the label is placed by the bar's centre and one step higher in z.
 */
#include "menu/option_row.h"

#include "menu/menu_style.h"
#include "services/house_style.h"
#include "services/label_arrow.h"

namespace tessaly {

OptionRow addOptionRow(MenuStrip& strip, const OptionRowLook& look) {
  const Vec2 corner = onPage(look.page, {0, kMenuTileHeight * static_cast<float>(look.row)});
  auto& bar = strip.add<ColorLayer>({.at = corner, .z = look.z}, look.color, Size{kWidth, kMenuTileHeight});
  auto& label = strip.add<Label>({.at = bar.center(), .z = look.z + 1, .color = look.color == kWhite ? kBlack : kWhite},
                                 strip.tr(look.text), headline(strip.context(), strip.tr(look.fontSize)));
  return {bar, label};
}

Node& addBackRow(MenuStrip& strip, StripPage page, int z) {
  // Row and colour keep their defaults, giving a black bar at row 0.
  const OptionRow back = addOptionRow(strip, {.page = page, .text = {"Back", "返回"}, .z = z});
  addRightArrow(back.label, 20, 0.75f);
  return back.bar;
}

}  // namespace tessaly

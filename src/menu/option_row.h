// The rows, as wide as the window, of the options and the song page.
#pragma once

#include "engine/nodes/label.h"
#include "menu/menu_strip.h"

namespace tessaly {

struct OptionRowLook {
  StripPage page = StripPage::Options;
  int row = 0;  ///< From the bottom.
  Rgb color = kBlack;
  Text text;
  Localized<float> fontSize = 50;
  int z = 1;
};

struct OptionRow {
  Node& bar;
  Label& label;
};

OptionRow addOptionRow(MenuStrip& strip, const OptionRowLook& look);
/// The lowest row, which leads back towards the start screen. Returns its bar.
Node& addBackRow(MenuStrip& strip, StripPage page, int z);

}  // namespace tessaly

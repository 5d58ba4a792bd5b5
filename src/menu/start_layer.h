#pragma once

#include "menu/menu_strip.h"

namespace tessaly {

/// The main menu: six pages on one strip, built anew at every visit.
class StartLayer final : public MenuStrip {
 public:
  using MenuStrip::MenuStrip;

  void Wbody();

 private:
  void addWinterFrames();
};

}  // namespace tessaly

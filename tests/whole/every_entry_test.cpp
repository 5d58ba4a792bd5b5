// Every way into a mode leads to a screen that is there: the menu's tiles and their sub-mode buttons, the random
// jump, the mixer's rows and the Halloween screen's buttons. Where each leads is tested with the menu.
#include <gmock/gmock.h>

#include <variant>

#include "app/screens.h"
#include "menu/mode_tiles.h"
#include "services/mix_icons.h"
#include "services/random_jump.h"

namespace tessaly {
namespace {

using enum ScreenId;

std::vector<ScreenId> everyEntry() {
  std::vector<ScreenId> entries;
  for (const ModeTile& tile : modeTiles()) {
    if (const auto* destination = std::get_if<Destination>(&tile.opens)) {
      entries.push_back(destination->screen);
    } else {
      for (const SubModeButton& button : buttonsOf(std::get<FamilyId>(tile.opens))) {
        entries.push_back(button.opens.screen);
      }
    }
  }
  for (const Destination& entry : randomModeTable()) entries.push_back(entry.screen);
  for (const MixIcons& row : kMixIcons) entries.push_back(row.mix);
  for (const ScreenId mode :
       {HalloweenClassic, HalloweenArcade, HalloweenFlappy, HalloweenLightning, HalloweenForce, HalloweenStorm}) {
    entries.push_back(mode);
  }
  return entries;
}

TEST(EveryEntry, LeadsToAScreenThatIsThere) {
  const std::vector<ScreenId> entries = everyEntry();
  EXPECT_EQ(entries.size(), 56 - 26 + 82 + 153 + 10 + 6) << "the 26 tiles that open a family count as its buttons";
  for (const ScreenId screen : entries) EXPECT_NE(Screens::find(screen), nullptr) << static_cast<int>(screen);
}

}  // namespace
}  // namespace tessaly

/*
 * Puts a built mode into the Halloween dress. `halloweenDress` gathers the tile look, the
 * backdrops and the badge, `halloweenTraits` rewrites the traits of the base mode, and a mode
 * returns them from its own `dress` and `traits`. `HalloweenTiles` gives a tile a random picture
 * and turns a tapped one into bats.
 */
#include "collections/halloween/halloween_frame.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/nodes/particles.h"
#include "engine/nodes/sprite.h"

namespace tessaly {
namespace {

constexpr std::string_view kSheet = "halloween.plist";
// A picture 320 by 568 units large fills the window exactly: 320 * 2 * `kWidth` / 640 is `kWidth`.
constexpr Scale kBackdropScale{2 * kWidth / 640, 2 * kHeight / 1136};

// Pictures `first` to `last` - 1 of the sheet's backdrops.
void addBackdrop(Node& parent, int z, int first, int last) {
  const int number = parent.random().getRandomNumber(first, last);
  parent.add<Sprite>({.at = kCenter, .z = z, .scale = kBackdropScale},
                     PictureName{fmt::format("halloweenBg{}.png", number), kSheet});
}

}  // namespace

// The pictures are drawn for a tile a quarter of the window wide, and shrink with a narrower one.
void HalloweenTiles::face(ColorLayer& tile, const Picture& /*skin*/, float /*turn*/) const {
  const int number = tile.random().getRandomNumber(0, 7);
  // A tile of `kWidth` / 8 gets 0.5; one wider than `kWidth` / 4 stays at 1.
  const float fit = std::min(1.0f, tile.width() / (kWidth / 4));
  tile.add<Sprite>({.at = tile.size().center(), .z = 1, .scale = fit, .tag = kFaceTag},
                   PictureName{fmt::format("halloweenTile{}.png", number), kSheet});
}

void HalloweenTiles::tapAt(ColorLayer& tile, Vec2 touch) const {
  burst(tile, smallerBatsAbove_ && touch.y > *smallerBatsAbove_ ? kSmallerBats : kBats);
}

void HalloweenTiles::burst(ColorLayer& tile, float scale) const {
  tile.setOpacity(10);
  tile.removeAllChildren();
  // The bats join the view, not the tile, whose children have just been removed.
  view_.add<Particles>({.at = tile.center(), .z = 11, .scale = scale}, "halloweenBat.plist");
}

Dress halloweenDress(const HalloweenTiles& tiles, PanelBackdrop backdrop) {
  // Only the address of `tiles` is kept, so they must outlive the dress.
  return {
      .tiles = &tiles,
      .hidesServices = true,
      .background = [](Node& screen) { addBackdrop(screen, -1, 0, 4); },
      .panelPicture =
          [backdrop](ResultPanel& panel, Ending ending) {
            // The panel draws pictures 1 to 3; picture 0 is left to the screen's background.
            if (ending == Ending::Win || backdrop == PanelBackdrop::OnBoth) addBackdrop(panel, 1, 1, 4);
          },
      .titleBadge = Caption{.text = {"Halloween", "万圣节"}, .offset = {{0.5f, 0.56f}, {0.5f, 0.64f}}},
  };
}

ModeTraits halloweenTraits(ModeTraits base, Record best, std::string beginnerKey) {
  base.caption.reset();
  base.playCounter.clear();
  base.best = std::move(best);
  if (base.help) base.help->beginnerKey = std::move(beginnerKey);
  base.thanks.reset();
  base.exits.returnPage = MenuPage::Start;
  base.exits.home = {ScreenId::HalloweenSelect, {}, kFromBottom};
  base.payout = Payout::Badge;
  return base;
}

}  // namespace tessaly

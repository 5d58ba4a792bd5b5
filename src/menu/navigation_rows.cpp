/*
 * Lays a row of three tiles along the foot of each mode page. The side tiles share addSideTile,
 * which places the tile, registers its touch and returns the label for the caller to add an arrow
 * and motion. The ways on differ by page: a normal one on the first, a longer one on the second,
 * and a faded one on the last that merely announces more to come. The middle tile asks the shared
 * sound node for a random mode.
 */
#include "menu/navigation_rows.h"

#include <array>

#include "engine/nodes/label.h"
#include "menu/menu_style.h"
#include "services/house_style.h"
#include "services/label_arrow.h"

namespace tessaly {
namespace {

// A tenth less than a tile, which leaves a strip of background between this row and the tiles
// above.
constexpr float kRowHeight = 0.9f * kMenuTileHeight;
constexpr float kGap = 2;
/// What the Random tile leaves on either side of it.
constexpr float kSideWidth = 1.5f * kMenuTileWidth;
constexpr float kArrowGap = 12;
constexpr float kArrowScale = 0.7f;
constexpr float kSway = 16;

/// Flashes through five colours.
class RandomTile final : public ColorLayer {
 public:
  // The tile is black until the first tick. A full round of five colours then takes 5 * 0.15 =
  // 0.75 seconds.
  explicit RandomTile(Context& context) : ColorLayer(context, kBlack, {kMenuTileWidth, kRowHeight}) {
    every(0.15s, &RandomTile::DiscoColor);
  }

 private:
  void DiscoColor() {
    constexpr auto kColors =
        std::to_array<Rgb>({{193, 207, 45}, {0, 203, 31}, {32, 210, 248}, {175, 27, 230}, {255, 48, 92}});
    setColor(kColors[discoStep_]);
    // Advances after use and wraps, 4 going back to 0, so the index stays inside the table.
    discoStep_ = (discoStep_ + 1) % kColors.size();
  }

  std::size_t discoStep_ = 0;
};

struct SideTileLook {
  float left = 0;
  float width = kSideWidth - kGap;
  Rgba color;
  Text text;
};

/// Returns the tile's label.
Label& addSideTile(MenuStrip& strip, StripPage page, const SideTileLook& look, MenuStrip::Handler onTouch) {
  const Vec2 corner = onPage(page, {look.left, 0});
  const Node& tile = strip.add<ColorLayer>({.at = corner, .z = 1}, look.color, Size{look.width, kRowHeight});
  strip.whenTouched(page, tile, std::move(onTouch));
  // Centred on the normal side width, not on look.width, so that the text of a longer tile does
  // not slide towards the page's edge.
  return strip.add<Label>({.at = corner + Size{kSideWidth, kRowHeight}.center(), .z = 2}, strip.tr(look.text),
                          headline(strip.context(), strip.tr<float>({38, 44})));
}

void addWayBack(MenuStrip& strip, StripPage page) {
  constexpr SideTileLook kBack{.color = {kBlack, 140}, .text = {"Back", "返回"}};
  constexpr SideTileLook kPrevious{.color = kMenuOrange, .text = {"PREVIOUS", "上一页"}};
  const bool isFirst = page == StripPage::Modes1;

  // The page is captured by value, as the handler runs long after this call has returned.
  Label& label = addSideTile(strip, page, isFirst ? kBack : kPrevious, [&strip, page] { strip.turnTo(page + -1); });
  addLeftArrow(label, kArrowGap, kArrowScale);
  if (isFirst) return;
  // The label starts 16 to the right and is given a sway of 16 to the left, so the motion leads
  // back to its proper place. The first page's label has returned above and stays still.
  label.shift({kSway, 0});
  label.run(bob(0.8s, {-kSway, 0}));
}

constexpr Text kNext{"NEXT", "下一页"};
// A tile of width kSideWidth - kGap ends exactly at the page's right edge from here; the long one
// goes on for half a tile more.
constexpr float kNextLeft = kWidth - kSideWidth + kGap;
/// Reaches past the page, where the next page's own tile or the window's edge cuts it off.
constexpr float kLongNextWidth = 2 * kMenuTileWidth - kGap;

void addWayOn(MenuStrip& strip, StripPage page, float width) {
  Label& label = addSideTile(strip, page, {.left = kNextLeft, .width = width, .color = kMenuOrange, .text = kNext},
                             [&strip, page] { strip.turnTo(page + 1); });
  addRightArrow(label, kArrowGap, kArrowScale);
  label.shift({-kSway, 0});
  label.run(bob(0.8s, {2 * kSway, 0}));
}

/// A NEXT, greyed out, with no page behind it.
void addDeadEnd(MenuStrip& strip, StripPage page) {
  constexpr std::uint8_t kFaded = 150;
  constexpr SideTileLook kLook{.left = kNextLeft, .width = kLongNextWidth, .color = {kBlack, 100}, .text = kNext};
  Label& label = addSideTile(strip, page, kLook, [&strip] {
    strip.playMusic();
    showComingSoon(strip.context());
  });
  // Label and arrow are faded by separate calls to the same value. Neither sways, unlike on a NEXT
  // that leads somewhere.
  label.setOpacity(kFaded);
  addRightArrow(label, kArrowGap, kArrowScale).setOpacity(kFaded);
}

void addRandomTile(MenuStrip& strip, StripPage page) {
  const auto& tile = strip.add<RandomTile>({.at = onPage(page, {kSideWidth, 0}), .z = 2});
  strip.whenTouched(page, tile, [&strip] {
    strip.playMusic();
    strip.musicManage().randMode();
  });
  const Font font = headline(strip.context(), strip.tr<float>({36, 42}));
  strip.add<Label>({.at = tile.center(), .z = 2}, strip.tr({"Random", "随机"}), font).run(namePulse());
}

}  // namespace

void addNavigationRows(MenuStrip& strip) {
  // The ways on are added before the ways back. Both lie at z 1, and the long NEXT of the second
  // page reaches into the third, where that page's PREVIOUS has to cover it.
  addWayOn(strip, StripPage::Modes1, kSideWidth - kGap);
  addWayOn(strip, StripPage::Modes2, kLongNextWidth);
  addDeadEnd(strip, StripPage::Modes3);
  for (const StripPage page : {StripPage::Modes1, StripPage::Modes2, StripPage::Modes3}) {
    addWayBack(strip, page);
    addRandomTile(strip, page);
  }
}

}  // namespace tessaly

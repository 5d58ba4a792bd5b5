/*
 * Runs a stream on the left half of the board and takes its touches on the right half. padX leads
 * from a board column to its place on the pad, and pointOnBoard leads back from a touch to the
 * board; both depend on the mirror flag and must stay inverse to each other. The variant picked
 * once from the sub-mode supplies columns, mirroring and names.
 */
#include "modes/ncolumnrules/half.h"

#include <array>

#include "engine/scene/actions.h"
#include "play/families/grid_rules.h"

namespace tessaly {

// The table is static because variant_ keeps a reference into it.
const Mode47::Variant& Mode47::variantOf(const SubModeChoice& subMode) {
  static const std::array kVariants{
      Variant{4, false, {"NORMAL", "正常"}, "half_normal"}, Variant{6, false, {"HARD", "抓狂"}, "half_hard"},
      Variant{8, false, {"DEATH", "必死"}, "half_death"}, Variant{4, true, {"MIRROR", "对称"}, "half_mirror"}};
  return subMode.pick(kVariants);
}

ModeTraits Mode47::traits() const {
  return {
      .title = {"Half Mode", "半条命模式"},
      .caption = gridCaption(variant_.caption),
      .playCounter = subMode_.isIn(std::array<int, 4>{}) ? std::string(variant_.counter) : "",
      .best = Record::highestScore(subMode_.key("bestNumMode47")),
      .help = Help{.beginnerKey = subMode_.key("beginnerMode47"),
                   .hint = {"Tap in the Right, Show in the Left.", "左边是显示区域，右边是操作区域"},
                   .hintSize = {34, 35}},
      .exits = {.returnPage = MenuPage::Second, .retry = Exits::kInstantRetry},
  };
}

StreamBoard::Rules Mode47::boardRules() const {
  const int n = variant_.columns;
  StreamBoard::Rules rules = StreamBoard::gridRules(n, static_cast<float>(22 - 2 * n), 0.001f);
  rules.hitTolerance = {20, 20};
  // Only the left half of the columns gets tiles: 2 of 4, or 4 of 8.
  rules.filledColumns = n / 2;
  return rules;
}

void Mode47::CreateTiles() {
  StreamMode::CreateTiles();
  add<ColorLayer>({.at = Vec2{kWidth / 2 - 2, 0}, .z = 7}, kBlack, Size{4, kHeight});
  Node& start = board().startLabel();
  start.setColor(kRed);
  // The label's x is its centre while padX works on left edges, so half a cell comes off and goes
  // back on. With 4 columns a label centred at 1/8 of the width goes to 5/8, or to 7/8 when
  // mirrored.
  start.setX(padX(start.x() - board().cell().width / 2) + board().cell().width / 2);
  fingers_.addFinger(*this, isChinese() ? "helpFinger_halfCN.png" : "helpFinger_half.png",
                     {.at = kWindow.at({0.5f, 0.7f})});
}

// Mirroring turns a left edge into a right one, hence the extra cell width taken off.
float Mode47::padX(float x) const { return variant_.isMirror ? kWidth - x - board().cell().width : x + kWidth / 2; }

// The left half takes no touch at all.
bool Mode47::onTouchBegan(const Touch& touch) {
  // The middle line itself counts as left, and the touch ends here without reaching the stream.
  if (board().toLocal(touch.at).x <= kWidth / 2) return true;
  return StreamMode::onTouchBegan(touch);
}

Vec2 Mode47::pointOnBoard(Vec2 onScreen) const {
  const Vec2 at = board().toLocal(onScreen);
  // A point has no width, so no cell is taken off as in padX: 7/8 of the width becomes 1/8
  // mirrored, or 3/8 shifted.
  return {variant_.isMirror ? kWidth - at.x : at.x - kWidth / 2, at.y};
}

void Mode47::onEmptyTouch(Vec2 at) {
  end(1.3s, Ending::GameOver);
  scorePlate->remove();
  const Rect cell = board().cellAt(at);
  // Marks the mistake twice, in the board's cell and in the pad's, the latter fainter.
  for (const float x : {cell.origin.x, padX(cell.origin.x)}) {
    auto& marker = board().add<ColorLayer>({.at = Vec2{x, cell.origin.y}, .z = 1}, kErrorRed, cell.size);
    marker.run(blink(1.2s, 8));
    if (x != cell.origin.x) marker.setOpacity(180);
  }
}

}  // namespace tessaly

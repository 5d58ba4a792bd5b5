/*
 * Runs a coin stream whose number of columns changes on a timer. ChangeTileNum sets the new number
 * on the board and raises columnsChanged_; the next new row in onTileMade takes that flag,
 * thickens its line and leaves a mark. onStep carries the marks down with the rows, and a mark
 * that reaches mid-screen shows its number and sets the speed. So the speed follows the rows the
 * player sees, some time after the board has changed.
 */
#include "modes/ncolumnrules/survival.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/scene/actions.h"
#include "play/families/grid_rules.h"

namespace tessaly {
namespace {

constexpr int kMinColumns = 2;
constexpr int kMaxColumns = 10;
constexpr Rgba kBorderColor{kBlack, ColorManage::tileBorderAlpha};

/// Lines on the column borders of a row `columnWidth` wide a column, from `first` to `last` columns right of `row`'s
/// left edge.
void addColumnBorders(Node& row, int first, int last, float columnWidth) {
  for (int border = first; border <= last; ++border) {
    row.add<ColorLayer>(
        {.at = Vec2{static_cast<float>(border) * columnWidth, -ColorManage::tileBorderWidth / 2}, .z = 1}, kBorderColor,
        Size{ColorManage::tileBorderWidth, row.height()});
  }
}

}  // namespace

const Mode58::Variant& Mode58::variantOf(const SubModeChoice& subMode) {
  static const std::array kVariants{Variant{Change::Grow, 2, 4s, {"GROW", "登峰"}, "survival_grow"},
                                    Variant{Change::Cycle, 3, 3s, {"CYCLE", "迂回"}, "survival_cycle"},
                                    Variant{Change::Random, 0, 4s, {"RANDOM", "乱入"}, "survival_random"}};
  return subMode.pick(kVariants);
}

ModeTraits Mode58::traits() const {
  Caption caption = gridCaption(variant_.caption);
  caption.size = {35, 42};
  return {
      .title = {"Survival Mode", "串烧模式"},
      .caption = caption,
      .playCounter = change_ == Change::None ? "" : std::string(variant_.counter),
      .best = Record::highestScore(subMode_.key("bestNumMode58")),
      .help = gridHelp(subMode_.key("beginnerMode58")),
      .thanks = Thanks{.key = subMode_.key("isThanksMode58"), .size = {31, 36}},
      .exits = {.returnPage = MenuPage::Third, .retry = Exits::kInstantRetry},
  };
}

StreamBoard::Rules Mode58::boardRules() const {
  // A step of 0 leaves the speed to onStep. The board's own column lines are off because the rows
  // carry their own borders.
  return {.columns = startColumns_,
          .speed = {.start = speedFor(startColumns_), .step = 0},
          .hitTolerance = {70, 70},
          .startFontSize = static_cast<float>((16 - startColumns_) * 4),
          .startingRows = kMaxColumns + 2,
          .stacksOnTop = true,
          .startBarIsLive = false,
          .columnLines = false,
          .missLiftsByLength = true};
}

void Mode58::CreateTiles() {
  CoinStream::CreateTiles();
  // The bar starts at the board's left edge, so the inner borders 1 to n - 1 are enough.
  addColumnBorders(board().startBar(), 1, startColumns_ - 1, board().cell().width);
}

// Each row draws the column borders of its own number, whichever its column.
void Mode58::onTileMade(ColorLayer& tile, int row) {
  const int n = board().columns();
  // A tile in column c needs the borders from 1 - c to n - 1 - c, and this range covers that for
  // each c. With 4 columns it is -2 to 3: column 3 needs -2 to 0 and column 0 needs 1 to 3. The
  // rest fall on or beyond the board's edges.
  addColumnBorders(tile, 2 - n, n - 1, tile.width());
  // For a starting row the test stops before the exchange, so the flag waits for the first new
  // row. Two changes before that row leave a single mark, with the latest number.
  if (row <= board().startingRows() || !std::exchange(columnsChanged_, false)) return;
  Node& line = *StreamBoard::lineOf(tile);
  line.setSize({line.width(), 8});
  line.setOpacity(255);
  // Above the column borders, which lie at 1.
  line.setZ(2);
  marks_.push_back({tile.y(), n});
}

// Where no row passes, on the bottom edge in a cell of the number of now.
Node& Mode58::markEmptyTouch(Vec2 at) {
  const Size cell = board().cell();
  // The touched row is asked first, since its cells may differ in width from those of the current
  // number.
  return addErrorTile(
      board(), board().rowCellAt(at).value_or(Rect{{columnEdgeAt(at.x, board().columns(), cell.width), 0}, cell}));
}

void Mode58::onRunStarted() {
  sizePop(startColumns_);
  // The first change comes at once instead of after a whole period.
  ChangeTileNum();
  every(variant_.period, &Mode58::ChangeTileNum);
}

void Mode58::ChangeTileNum() {
  int n = board().columns();
  switch (change_) {
    case Change::None: return;
    case Change::Grow:
      // At ten it returns before raising the flag, so no further marks are made.
      if (n >= kMaxColumns) return;
      n += columnStep_;
      break;
    case Change::Cycle:
      n += columnStep_;
      // The step turns on reaching an end, which keeps the number from 2 to 10: from 3 it climbs
      // to 10, goes down to 2 and climbs again.
      if (n >= kMaxColumns || n <= kMinColumns) columnStep_ = -columnStep_;
      break;
    case Change::Random: n = getCurrentTileNum(); break;
  }
  columnsChanged_ = true;
  board().setColumns(n);
}

int Mode58::getCurrentTileNum() {
  // The draw is 0 to 8, giving 2 to 10. The last number begins as the starting one, so the first
  // change differs from it too.
  int n = lastRandomColumns_;
  while (n == lastRandomColumns_) n = kMinColumns + random().getRandomNumber(0, kMaxColumns - kMinColumns + 1);
  return lastRandomColumns_ = n;
}

// The marks move with the rows, and each sets the speed as it passes the middle of the screen.
void Mode58::onStep() {
  // All marks move by the speed the step began with; it changes only in the pass below. A mark for
  // 6 columns sets 21 - 6 = 15.
  for (Mark& mark : marks_) mark.y -= board().speed();
  std::erase_if(marks_, [this](const Mark& mark) {
    if (mark.y > kHeight / 2) return false;
    sizePop(mark.columns);
    board().setSpeed(speedFor(mark.columns));
    return true;
  });
}

void Mode58::sizePop(int columns) {
  sizeLabel_.setText(fmt::format("{0} x {0}", columns));
  // The previous pop ended shrunk and faded out, so place, scale and opacity are set afresh. The
  // whole sequence lasts 1.2 s.
  sizeLabel_.setPosition({kWidth / 2, kHeight - 200});
  sizeLabel_.setScale(2);
  sizeLabel_.setOpacity(255);
  sizeLabel_.run(sequence(scaleTo(0.15s, 0.8f), scaleTo(0.05s, 1.2f), scaleTo(0.05s, 0.9f), scaleTo(0.05s, 1.05f),
                          scaleTo(0.05s, 1.0f), delay(0.6s), scaleTo(0.1s, 1.3f), scaleTo(0.1s, 0.1f), fadeOut(0.05s)));
}

}  // namespace tessaly

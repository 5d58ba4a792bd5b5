/*
 * Shows a horizontal list of colour swatches and passes the tapped choice to the callback.
 * `fillCell` gives each swatch a marker, and `updateMarker` later shows or hides it.
 */
#include "shop/color_list.h"

#include <utility>

namespace tessaly {
namespace {

constexpr float kMargin = 10;
constexpr float kRowHeight = 90;

}  // namespace

TableViewLayer::TableViewLayer(Context& context, const SwatchRow& row, std::function<void(ColorChoice)> onPick)
    : Layer(context), row_(row) {
  tableView_ = &add<ListView>(
      {.at = Vec2{kMargin, row.y}}, ListView::Direction::Horizontal, Size{kWidth - 2 * kMargin, kRowHeight},
      ListView::Cells{.count = row.count,
                      .size = {row.cellWidth, kRowHeight},
                      .fill = [this](Node& cell, int index) { fillCell(cell, index); },
                      .onTap = [this, onPick = std::move(onPick)](int index) { onPick(choiceAt(index)); }});
  tableView_->sweepFromEnd(2s);
}

void TableViewLayer::fillCell(Node& cell, int index) const {
  // `updateMarker` looks for the marker under the cell's first child, so the swatch must be added
  // before anything else.
  row_.addSwatch(cell, row_.colorNumOf(index))
      .add<Sprite>(
          {.at = Vec2{row_.markerX, 0}, .anchor = anchor::kBottomLeft, .tag = index, .visible = isChosen(index)},
          PictureName{"tileColorSelect.png", kSwatchSheet});
}

void TableViewLayer::updateMarker() {
  // In place: filling the cells anew would restart the random swatch.
  tableView_->forEachCellInView([this](Node& cell, int index) {
    const Node& swatch = *cell.children().front();
    // The marker's tag is the cell's index. Cells out of view are skipped; `fillCell` sets their
    // marker when it fills them.
    swatch.childByTag(index)->setVisible(isChosen(index));
  });
}

}  // namespace tessaly

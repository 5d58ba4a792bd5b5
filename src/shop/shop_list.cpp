/*
 * Shows one shelf of goods as a column of cells and turns taps into purchases or choices. The
 * settings hold all the state: fillCell reads from them what is owned and chosen, cellTouched
 * changes them, and a reload then brings the cells into line. Nothing about an item is remembered
 * here.
 */
#include "shop/shop_list.h"

#include <fmt/core.h>

#include <string>

#include "engine/scene/director.h"

namespace tessaly {
namespace {

// A cell's parts are tagged with these plus the item's number; its price, with the number alone.
constexpr int kThumbnailTags = 1000;
// The ranges stay apart only while item numbers are below 1000.
constexpr int kMarkerTags = 2000;

}  // namespace

TableViewShop::TableViewShop(Context& context, const Shelf& shelf, DiamondBar& balance)
    : Layer(context), shelf_(shelf), balance_(balance) {
  tableView_ = &add<ListView>({.at = Vec2{shelf.left, kArea.bottom()}}, ListView::Direction::Vertical,
                              Size{kColumnWidth, kArea.size.height},
                              ListView::Cells{.count = shelf.goods.count,
                                              .size = {kColumnWidth, shelf.cellHeight},
                                              .fill = [this](Node& cell, int item) { fillCell(cell, item); },
                                              .onTap = [this](int item) { cellTouched(item); }});
  tableView_->sweepFromEnd(1.2s);
}

void TableViewShop::fillCell(Node& cell, int item) const {
  const bool owned = shelf_.goods.isOwned(settings(), item);
  const Vec2 middle = cell.size().center();

  cell.add<ColorLayer>({}, Rgba{220, 220, 220, 80}, cell.size())
      .add<ColorLayer>({.at = Vec2{30, 0}, .z = 2}, Rgba{140, 140, 140, 150}, Size{cell.width() - 60, 2});
  cell.add<Sprite>(
      {.at = Vec2{owned ? middle.x : shelf_.lockedThumbnailX, middle.y}, .tag = kThumbnailTags + item},
      PictureName{fmt::format("{}{}.png", shelf_.thumbnails, item), fmt::format("{}.plist", shelf_.thumbnails)});
  // The price is added for owned items too, but hidden, along with the coin and lock that are its
  // children.
  addPriceTag(cell, item, !owned);
  cell.add<Sprite>({.at = Vec2{cell.width() - 44, middle.y},
                    .tag = kMarkerTags + item,
                    .visible = item == shelf_.goods.chosen(settings())},
                   "selectFlag.png");
}

void TableViewShop::addPriceTag(Node& cell, int item, bool visible) const {
  constexpr Font kFont{"Arial", 35};
  const std::string price = std::to_string(shelf_.goods.price(item));
  auto& label = cell.add<Label>(
      {.at = Vec2{shelf_.priceX, cell.height() / 2}, .anchor = anchor::kLeft, .tag = item, .visible = visible}, price,
      kFont);
  // Grey over white leaves the digits a thin light rim.
  label.add<Label>({.anchor = anchor::kBottomLeft, .color = Rgb{100, 100, 100}}, price, kFont);
  const Vec2 leftEdge = label.size().at(anchor::kLeft);
  // Placed from the label's width, so the coin stays 22 beyond the last digit however long the
  // price is.
  label.add<Sprite>({.at = leftEdge + Vec2{label.width() + 22, 0}, .z = 1, .scale = 0.6f}, "coin.png");
  label.add<Sprite>({.at = leftEdge + shelf_.lockOffset, .z = 1, .scale = 0.85f},
                    PictureName{"locked2.png", "startLayerRes.plist"});
}

// A purchase does not choose the item; that takes a second tap. Background 3 costs 80 * 10 = 800
// diamonds: the first tap with enough of them makes it owned, the next one moves the marker to it.
// With too few, only the message appears.
void TableViewShop::cellTouched(int item) {
  if (shelf_.goods.isOwned(settings(), item)) {
    shelf_.goods.choose(settings(), item);
  } else if (shelf_.goods.buy(settings(), item)) {
    balance_.refresh();
  } else {
    context().director.showMessage(tr({"No Enough Diamonds!", "亲爱的，钻石不够哦！"}));
  }
  // Must follow the change in the settings, since the marker and the price are decided when a cell
  // is filled.
  tableView_->reload();
}

}  // namespace tessaly

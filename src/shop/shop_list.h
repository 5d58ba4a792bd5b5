#pragma once

#include <string_view>

#include "engine/nodes/list_view.h"
#include "services/diamond_bar.h"
#include "shop/goods.h"

namespace tessaly {

/// Where one kind of goods stands in the shop, and how its cells are laid out.
struct Shelf {
  Goods goods;
  Text heading;
  float left;
  float cellHeight;
  std::string_view thumbnails;  ///< Names the sheet, and its frames with the item's number.
  float lockedThumbnailX;       ///< Makes room for the price. Once owned, it moves to the middle.
  float priceX;
  Vec2 lockOffset;  ///< From the middle of the price's left edge.
};

/// A shelf as a scrolling column. A tap buys an item, and a tap on an owned item chooses it.
class TableViewShop final : public Layer {
 public:
  /// What the two lists share, between the back bar and the headings.
  static constexpr Rect kArea{{0, 110}, {kWidth, kHeight - 280}};
  static constexpr float kColumnWidth = kArea.size.width / 2;

  TableViewShop(Context& context, const Shelf& shelf, DiamondBar& balance);

 private:
  void fillCell(Node& cell, int item) const;
  void addPriceTag(Node& cell, int item, bool visible) const;
  void cellTouched(int item);

  const Shelf& shelf_;
  DiamondBar& balance_;
  ListView* tableView_;
};

}  // namespace tessaly

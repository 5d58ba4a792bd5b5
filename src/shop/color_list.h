#pragma once

#include <functional>

#include "engine/nodes/list_view.h"
#include "shop/swatches.h"

namespace tessaly {

/// A scrolling row of swatches, with a marker on the stored choice if that is one of them.
class TableViewLayer final : public Layer {
 public:
  TableViewLayer(Context& context, const SwatchRow& row, std::function<void(ColorChoice)> onPick);

  /// Follows a change of the stored choice.
  void updateMarker();

 private:
  ColorChoice choiceAt(int index) const { return {row_.mode, row_.colorNumOf(index)}; }
  bool isChosen(int index) const { return choiceAt(index) == storedColorChoice(settings()); }
  void fillCell(Node& cell, int index) const;

  const SwatchRow& row_;
  ListView* tableView_;
};

}  // namespace tessaly

#pragma once

#include <optional>

#include "engine/nodes/list_view.h"
#include "services/music_manage.h"

namespace tessaly {

/// The ten mixes, one a row, each shown by the pictures of its base game and twists. A tap opens the mix.
class TableViewMixModes final : public Layer {
 public:
  TableViewMixModes(Context& context, MusicManage& musicManage);

 private:
  void fillCell(Node& cell, int row) const;
  void cellTouched(int row);

  MusicManage& musicManage_;
  ListView* tableView_;
  /// Stays green while the mix moves in.
  std::optional<int> touchedRow_;
};

}  // namespace tessaly

#pragma once

#include "engine/nodes/list_view.h"
#include "services/music_manage.h"

namespace tessaly {

/// "Random" and the sixteen songs. A tap keeps the choice and plays it. It places itself on the strip's song page.
class TableViewLayerSongs final : public Layer {
 public:
  TableViewLayerSongs(Context& context, MusicManage& musicManage);

  /// The entrance: a scroll from the last song up to the first.
  void Ani();

 private:
  void fillRow(Node& cell, int row) const;
  void choose(int row);

  MusicManage& musicManage_;
  ListView* tableView_;
};

}  // namespace tessaly

#pragma once

#include <deque>

#include "engine/nodes/sprite.h"
#include "services/color_manage.h"

namespace tessaly {

/// A small board on which tiles in the chosen colour fall without end. It does not clip them: put it behind a window.
class ColorPreview final : public Sprite {
 public:
  ColorPreview(Context& context, ColorManage& colors);

  /// Repaints the tiles after a new choice.
  void updateColors();

 private:
  void CreateTiles();
  void addTile(float y);
  void AutoMoved();

  ColorManage& colors_;
  Size tileSize_;
  std::deque<Node*> tiles_;  ///< From the bottom up.
};

}  // namespace tessaly

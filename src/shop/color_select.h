#pragma once

#include "engine/nodes/layer.h"
#include "services/tile_colors.h"

namespace tessaly {

class ColorManage;
class ColorPreview;
class MusicManage;
class TableViewLayer;

/// The player picks the colour of every mode's tiles from two lists, and sees it at once on a small board.
class ColorSelect final : public Layer {
 public:
  using Layer::Layer;

  void Wbody();

  bool onTouchBegan(const Touch& touch) override;

 private:
  void addHelpOverlay();
  void pick(ColorChoice choice);
  void buttonBack_callback();

  MusicManage* musicManage_ = nullptr;
  ColorManage* colorManage_ = nullptr;
  ColorPreview* previewFrame_ = nullptr;
  Node* helpOverlay_ = nullptr;
  TableViewLayer* familyList_ = nullptr;
  TableViewLayer* fixedColorList_ = nullptr;
};

}  // namespace tessaly

#pragma once

#include "engine/nodes/layer.h"

namespace tessaly {

class MusicManage;

/// Tile skins and backgrounds for diamonds, in two lists side by side.
class Shop final : public Layer {
 public:
  using Layer::Layer;

  void Wbody();

  bool onTouchBegan(const Touch& touch) override;

 private:
  void addHeader();
  void addBackBar();
  void buttonBack_callback();

  MusicManage* musicManage_ = nullptr;
  Node* backBar_ = nullptr;
};

}  // namespace tessaly

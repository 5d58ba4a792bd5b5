#pragma once

#include "engine/nodes/layer.h"

namespace tessaly {

class MusicManage;

/// The Halloween collection's own menu: six buttons, black and white like tiles, one for each of its modes, and a
/// bar back to the main menu.
class Halloween_ModeSelect final : public Layer {  // NOLINT(readability-identifier-naming): the collection's name
 public:
  using Layer::Layer;

  void Wbody();

  bool onTouchBegan(const Touch& touch) override;

 private:
  void addModeButtons();
  void addBackBar();

  MusicManage* musicManage_ = nullptr;
  Node* backBar_ = nullptr;
};

}  // namespace tessaly

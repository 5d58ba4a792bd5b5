#pragma once

#include "engine/nodes/layer.h"

namespace tessaly {

class MusicManage;

/// The mixer: a list of the ten mixes under its title, and a bar back to the menu.
class MixStartLayer final : public Layer {
 public:
  using Layer::Layer;

  void Wbody();

  bool onTouchBegan(const Touch& touch) override;

 private:
  void addTitleBar();
  void addBackBar();

  MusicManage* musicManage_ = nullptr;
  Node* backBar_ = nullptr;
};

}  // namespace tessaly

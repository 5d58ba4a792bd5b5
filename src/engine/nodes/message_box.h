#pragma once

#include <string_view>

#include "engine/nodes/layer.h"

namespace tessaly {

/// Dims the window and takes every touch until its button is pressed. Either text may be empty.
class MessageBox final : public ColorLayer {
 public:
  MessageBox(Context& context, std::string_view title, std::string_view text);

  bool onTouchBegan(const Touch& /*touch*/) override { return true; }
  void onTouchEnded(const Touch& touch) override;

 private:
  Node* button_ = nullptr;
};

}  // namespace tessaly

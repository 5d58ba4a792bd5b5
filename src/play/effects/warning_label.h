#pragma once

#include "engine/nodes/label.h"

namespace tessaly {

/// Red words high on the screen that announce a twist: they appear after `delay`, stay two seconds and float away.
class WarningLabel final : public Label {
 public:
  static constexpr Vec2 kPlace = kWindow.at({0.5f, 0.8f});
  static constexpr int kDepth = 9;

  WarningLabel(Context& context, Seconds delay, const Text& text, const Localized<float>& size = {46, 50});

 private:
  void warningAni();
  void warningAni2();
};

}  // namespace tessaly

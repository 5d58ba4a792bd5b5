#pragma once

#include "engine/nodes/label.h"

namespace tessaly {

/// Red words high on the screen that announce a twist. Unseen until `warningAni`.
class WarningLabel final : public Label {
 public:
  static constexpr Vec2 kPlace = kWindow.at({0.5f, 0.8f});

  WarningLabel(Context& context, const Text& text, const Localized<float>& size);

  /// Appears, stays so long, and floats away.
  void warningAni(Seconds stay);

 private:
  void warningAni2();
};

}  // namespace tessaly

#pragma once

#include <functional>

#include "engine/nodes/layer.h"

namespace tessaly {

/// "Back to Main Page?" over a game that is under way, with YES and NO. The game turns its touch off while it asks.
class BackDialog final : public ColorLayer {
 public:
  static constexpr int kDepth = 77;

  struct Rules {
    /// The whole game waits, its clock and all, until the answer; drawing and the two buttons go on.
    bool pausesGame = false;
    std::function<void()> onYes;
    std::function<void()> onNo;
  };

  BackDialog(Context& context, Rules rules);

 private:
  /// The game goes on first, then the answer is heard.
  void answer(const std::function<void()>& then);

  Rules rules_;
};

}  // namespace tessaly

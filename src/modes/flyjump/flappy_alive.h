#pragma once

#include "modes/flyjump/flappy.h"

namespace tessaly {

/// Flappy, alive: the pillars rise and sink as they come.
class Mode17b : public Mode17 {
 public:
  using Mode17::Mode17;

 private:
  ModeTraits traits() const override { return flappyTraits("Mode17b", "flappy_alive", {"ALIVE", "移动"}); }
  void Zhuzi() override;
};

}  // namespace tessaly

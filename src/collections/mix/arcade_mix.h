#pragma once

#include "modes/arcade/arcade.h"

namespace tessaly {

/// Arcade mix: the Arcade stream, slower to start, turning over every four seconds and icing its upper tiles in a
/// blizzard.
class MixMode2 final : public Mode2 {
 public:
  using Mode2::Mode2;

 private:
  ModeTraits traits() const override;
  Parts parts() const override;
  Dress dress() const override;
  StreamBoard::Rules boardRules() const override { return {.speed = {12, 0.001f, 40}}; }
  void Win() override;
};

}  // namespace tessaly
